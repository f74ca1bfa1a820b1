/*
 * Checks the effects by running them on the shared pixel surface and comparing the result with a
 * reference. Colour effects are held to formulas written here in floating point, blur and sharpen
 * to a directly computed Gaussian. An Effect pairs the call with its formula, and After puts a
 * picture on the surface, runs the call and reads the surface back. Further tests cover flat
 * pictures, neutral and out-of-range values, and the errors of the GDI+ layer underneath.
 */
#include "filters/effect_adjustments.h"
#include "platform/gdiplus/effects.h"
#include "platform/system/machine.h"
#include "surface/global.h"
#include "tests/support/files.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace Testing;
using namespace Filter;
using namespace SystemApi;

namespace {

using EffectsTest = GdiplusTest;
using Values = std::array<int, 3>;

/// Red, green and blue, from 0 to 1.
using Rgb = std::array<double, 3>;

// Channel 0 is red, 1 green and 2 blue, throughout these formulas.
template <typename Map>
Rgb Each(Map map)
{
    return {map(0), map(1), map(2)};
}

// `hue` is in degrees and may lie outside 0..360, because fmod wraps it. Hue 0 with saturation 1
// and lightness 0.5 gives k = 0, 8 and 4, hence pure red: 1, 0, 0.
Rgb FromHsl(double hue, double saturation, double lightness)
{
    const double half = saturation * std::min(lightness, 1 - lightness);
    return Each([&](int channel) {
        // The 24 keeps the argument positive for the lowest hue that occurs, -240; fmod would
        // otherwise return a negative k.
        const double k = std::fmod(24 - 4 * channel + hue / 30, 12);
        return lightness - half * std::clamp(std::min(k - 3, 9 - k), -1.0, 1.0);
    });
}

Rgb HueSaturationFormula(Rgb x, Values v)
{
    const auto [least, most] = std::ranges::minmax(x);
    const double lightness = (least + most) / 2;
    // A grey has no hue, and for black or white the saturation below would be 0 / 0, so greys only
    // take the lightness step.
    if (const double chroma = most - least; chroma > 0) {
        const auto top = std::ranges::max_element(x) - x.begin();
        // The strongest channel picks the base angle and the other two shift it by up to 60
        // degrees. For 200, 100, 50 that is 0 + 60 * 50 / 150 = 20.
        const double hue = 120.0 * top + 60 * (x[(top + 1) % 3] - x[(top + 2) % 3]) / chroma;
        const double saturation = chroma / (1 - std::abs(2 * lightness - 1));
        x = FromHsl(hue + v[0], std::min(saturation * (1 + v[1] / 100.0), 1.0), lightness);
    }
    const double t = v[2] / 100.0;
    // Positive values move towards white, negative ones towards black; 100 and -100 reach them.
    return Each([&](int c) { return t > 0 ? x[c] + t * (1 - x[c]) : x[c] * (1 + t); });
}

Rgb BrightnessFormula(Rgb x, Values v)
{
    // The slope runs from 0 at contrast -100 through 1 at 0 to 100 at contrast 100, where the
    // factor 0.0099 keeps the divisor above zero. Brightness is added before the slope applies:
    // 100 with {10, 50} becomes (110 - 127.5) * 1.98 + 127.5, about 93.
    const double k = v[1] <= 0 ? 1 + v[1] / 100.0 : 1 / (1 - 0.0099 * v[1]);
    return Each([&](int c) { return ((255 * x[c] + v[0] - 127.5) * k + 127.5) / 255; });
}

Rgb BalanceFormula(Rgb x, Values v)
{
    // A power curve per channel that leaves 0 and 1 in place. At 100 the exponent is 0.5, which
    // lifts 128 to 181; at -100 it is 2, which lowers 128 to 64.
    return Each([&](int c) { return std::pow(x[c], std::pow(2, -v[c] / 100.0)); });
}

Rgb LevelsFormula(Rgb x, Values v)
{
    return Each([&](int c) {
        // Both curves meet the straight line at their threshold, so there is no jump. With v[2] =
        // 40, 64 becomes 40. A threshold of 0 here, or of 100 below, makes the condition false and
        // so avoids the division by zero.
        const double dark = x[c] < v[2] / 100.0 ? 100 * x[c] * x[c] / v[2] : x[c];
        const double light =
            dark > v[0] / 100.0 ? 1 - 100 * std::pow(1 - dark, 2) / (100 - v[0]) : dark;
        return std::pow(light, std::pow(3, -v[1] / 100.0));
    });
}

Rgb TintFormula(Rgb x, Values v)
{
    const auto luma = [](Rgb c) { return 0.299 * c[0] + 0.587 * c[1] + 0.114 * c[2]; };
    const Rgb tint = FromHsl(240 - v[0], 1, 0.5);
    return Each([&](int c) {
        // Subtracting the tint's luma makes the shift neutral in brightness, and the min() fades
        // it out towards black and white.
        return x[c] + v[1] / 100.0 * std::min(luma(x), 1 - luma(x)) * (tint[c] - luma(tint));
    });
}

struct Effect {
    void (*Run)(Values);
    // Null for Blur and Sharpen, so they must stay out of the test that calls Formula.
    Rgb (*Formula)(Rgb, Values) = nullptr;
};

constexpr Effect Blur{[](Values v) { GaussianBlurEffect(v[0]); }};
constexpr Effect Sharpen{[](Values v) { SharpenEffect(v[0], v[1]); }};
constexpr Effect HueSaturation{[](Values v) { HueSaturationEffect(v[0], v[1], v[2]); },
                               HueSaturationFormula};
constexpr Effect Brightness{[](Values v) { BrightnessContrastEffect(v[0], v[1]); },
                            BrightnessFormula};
constexpr Effect Balance{[](Values v) { ColorBalanceEffect(v[0], v[1], v[2]); }, BalanceFormula};
constexpr Effect Levels{[](Values v) { LevelsEffect(v[0], v[1], v[2]); }, LevelsFormula};
constexpr Effect Tint{[](Values v) { TintEffect(v[0], v[1]); }, TintFormula};

Picture After(Effect effect, Values values, const Picture& in)
{
    SetSurface(in);
    effect.Run(values);
    return SurfaceNow();
}

/// The true Gaussian blur, rounded only at the end.
Picture Gaussian(const Picture& in, int radius)
{
    // The weights have a standard deviation of radius / 3, so this reach goes beyond 4.5
    // deviations; radius 10 gives 16. The radius must not be 0, since the weights divide by it.
    const int reach = radius * 3 / 2 + 1;
    std::vector<double> weights;
    double total = 0;
    for (int i = -reach; i <= reach; ++i) {
        total += weights.emplace_back(std::exp(-4.5 * i * i / radius / radius));
    }
    const auto blurred = [&](int position, int length, auto valueAt) {
        double sum = 0;
        for (int i = -reach; i <= reach; ++i) {
            // Positions past an edge take the edge pixel's value.
            sum += weights[i + reach] * valueAt(std::clamp(position + i, 0, length - 1));
        }
        // Dividing by the sum of the weights keeps a flat area at its value despite the cut-off
        // tails.
        return sum / total;
    };

    // A Gaussian can be split into rows and then columns. The row results stay doubles, so no
    // rounding creeps in between.
    std::vector<Rgb> across;
    across.reserve(in.Data.size());
    for (int i = 0; i < std::ssize(in.Data); ++i) {
        across.push_back(Each([&](int c) {
            return blurred(i % in.Width, in.Width,
                           [&](int x) { return in.Channel(x, i / in.Width, c); });
        }));
    }
    return MapChannels(in, [&](int x, int y, int c) {
        return std::lround(
            blurred(y, in.Height, [&](int row) { return across[row * in.Width + x][c]; }));
    });
}

TEST_F(EffectsTest, GiveTheValuesWorkedByHand)
{
    // These must match exactly, whereas the formula test below allows a difference of 1.
    const std::vector<std::tuple<Effect, Values, QRgb, QRgb>> cases{
        {HueSaturation, {30, -50, 20}, qRgb(200, 100, 50), qRgb(181, 171, 121)},
        {HueSaturation, {120, 0, 0}, qRgb(255, 0, 0), qRgb(0, 255, 0)},
        {Brightness, {10, 50}, qRgb(0, 100, 200), qRgb(0, 93, 255)},
        {Balance, {100, 0, -100}, qRgb(128, 128, 128), qRgb(181, 128, 64)},
        {Levels, {80, 0, 40}, qRgb(64, 128, 230), qRgb(40, 128, 243)},
        {Levels, {0, 0, 0}, qRgb(64, 128, 230), qRgb(112, 192, 253)},
        {Tint, {0, 100}, qRgb(128, 128, 128), qRgb(114, 114, 241)},
    };
    for (const auto& [effect, values, in, out] : cases) {
        EXPECT_EQ(After(effect, values, {1, 1, {in}}), (Picture{1, 1, {out}}));
    }
}

TEST_F(EffectsTest, ColourEffectsKeepWithinOneOfTheirFormulasAndKeepTheFourthByte)
{
    const std::vector<std::pair<Effect, std::vector<Values>>> cases{
        {HueSaturation,
         {{-180, 100, 0}, {180, -100, -100}, {77, 35, -40}, {-101, -20, 100}, {179, 0, 13}}},
        {Brightness, {{-255, 100}, {255, -100}, {-3, 100}, {40, -30}, {-60, 70}}},
        {Balance, {{-100, 100, 1}, {30, -60, 100}}},
        {Levels, {{0, -100, 100}, {100, 100, 100}, {70, 25, 30}, {20, -40, 60}}},
        {Tint, {{-180, 100}, {180, -100}, {45, 60}, {-100, 80}, {100, 30}}},
    };
    Picture in = RandomPicture(101, 67);
    // Black, white, grey, yellow, cyan and magenta bring zero chroma and ties for the strongest
    // channel. Their fourth byte is 0, so an effect that made pixels opaque would fail.
    std::ranges::copy(
        std::array{0x00000000, 0x00FFFFFF, 0x00808080, 0x00FFFF00, 0x0000FFFF, 0x00FF00FF},
        in.Data.begin());

    for (const auto& [effect, settings] : cases) {
        for (const Values& values : settings) {
            const Picture out = After(effect, values, in);
            for (std::size_t i = 0; i < in.Data.size(); ++i) {
                const QRgb was = in.Data[i];
                const Rgb exact = effect.Formula(
                    {qRed(was) / 255.0, qGreen(was) / 255.0, qBlue(was) / 255.0}, values);
                for (int c = 0; c < 3; ++c) {
                    // The bytes run blue, green, red, so channel c sits at 2 - c. The formulas can
                    // leave 0..1, hence the clamp.
                    ASSERT_NEAR(Pixels::Bytes(&out.Data[i])[2 - c],
                                255 * std::clamp(exact[c], 0.0, 1.0), 1)
                        << testing::PrintToString(values) << " on " << std::hex << was;
                }
                ASSERT_EQ(qAlpha(out.Data[i]), qAlpha(was));
            }
        }
    }
}

TEST_F(EffectsTest, BlurAndSharpenKeepCloseToATrueGaussian)
{
    // Fine detail and hard edges, no whole number of bundles wide, and several bands high.
    const Picture in =
        FromImage(QImage(ProjectFile("resources/start.bmp")).copy(200, 20, 203, 301));
    for (const int radius : {1, 2, 4, 5, 10, 33, 255}) {
        const Picture blurred = Gaussian(in, radius);
        const Picture sharpened = MapChannels(in, [&](int x, int y, int c) {
            // Sharpening by 80 adds 0.8 times the difference from the blur: 100 over a blurred 90
            // gives 180 - 72 = 108.
            return std::clamp(
                std::lround(1.8 * in.Channel(x, y, c) - 0.8 * blurred.Channel(x, y, c)), 0L, 255L);
        });
        EXPECT_GE(Psnr(After(Blur, {radius}, in), blurred), 45) << radius;
        EXPECT_GE(Psnr(After(Sharpen, {radius, 80}, in), sharpened), 45) << radius;
    }
}

TEST_F(EffectsTest, BlurAndSharpenLeaveAFlatPictureExact)
{
    // Includes an empty picture and ones a single pixel wide or high, where the larger radii reach
    // far past the edges.
    for (const QSize size : {QSize(0, 0), {1, 1}, {1, 700}, {20'000, 1}, {33, 145}}) {
        const Picture flat =
            MapChannels(RandomPicture(size.width(), size.height()), [](int, int, int c) {
                return std::array{1, 137, 255}[c];
            });
        for (const int radius : {1, 7, 255}) {
            EXPECT_EQ(After(Blur, {radius}, flat), flat) << radius;
            EXPECT_EQ(After(Sharpen, {radius, 100}, flat), flat) << radius;
        }
    }
}

TEST_F(EffectsTest, NeutralValuesGiveBackEveryByte)
{
    const Picture in = RandomPicture(301, 200);
    // Neutral is not always zero: highlights rest at 100, and a tint of amount 0 ignores its hue.
    const std::vector<std::pair<Effect, Values>> cases{
        {Blur, {0}},      {Sharpen, {0, 100}}, {Sharpen, {10, 0}},    {HueSaturation, {}},
        {Brightness, {}}, {Balance, {}},       {Levels, {100, 0, 0}}, {Tint, {90, 0}}};
    for (const auto& [effect, values] : cases) {
        EXPECT_EQ(After(effect, values, in), in) << testing::PrintToString(values);
    }
}

TEST_F(EffectsTest, ValuesOutOfRangeActAsTheirBounds)
{
    const Picture in = RandomPicture(40, 9);
    const std::vector<std::tuple<Effect, Values, Values>> cases{
        {Blur, {300}, {255}},
        {Sharpen, {256, 101}, {255, 100}},
        {HueSaturation, {-181, 101, 10}, {-180, 100, 10}},
        {HueSaturation, {181, -101, -101}, {180, -100, -100}},
        {Brightness, {-256, -50}, {-255, -50}},
        {Brightness, {5, 150}, {5, 100}},
        {Balance, {101, -101, 999}, {100, -100, 100}},
        {Levels, {101, -101, -1}, {100, -100, 0}},
        {Tint, {200, -150}, {180, -100}},
    };
    for (const auto& [effect, beyond, bounds] : cases) {
        const Picture out = After(effect, beyond, in);
        // Without this, an effect that did nothing for either set of values would pass.
        EXPECT_NE(out, in);
        EXPECT_EQ(out, After(effect, bounds, in));
    }
    // NaN compares false with both bounds, so a plain comparison would let it through.
    EXPECT_EQ(RadiusRange.Clamp(NAN), 0);
}

TEST_F(EffectsTest, TheLayerRefusesWhatItCannotDo)
{
    GpEffect* effect = nullptr;
    EXPECT_EQ(GdipCreateEffect(GUID{1, 2, 3, 4}, &effect), Status::InvalidParameter);
    ASSERT_EQ(GdipCreateEffect(TintEffectGuid, &effect), Status::Ok);
    const TintParams good{180, 100};
    const TintParams bad{181, 100};
    EXPECT_EQ(GdipSetEffectParameters(effect, &good, 4), Status::InvalidParameter);
    // The layer refuses a hue of 181, while the Filter functions above bring such values to their
    // bounds. The 8 is the size of both parameters; 4 covers just one.
    EXPECT_EQ(GdipSetEffectParameters(effect, &bad, 8), Status::InvalidParameter);
    EXPECT_EQ(GdipSetEffectParameters(effect, &good, 8), Status::Ok);
    GdipDeleteEffect(effect);

    ThisMachine.HasGdiplus11 = false;
    EXPECT_EQ(GdipCreateEffect(TintEffectGuid, &effect), Status::NotImplemented);
    // With 1.1 still absent, the status changes because a stopped GDI+ takes precedence over a
    // missing version.
    GdiplusShutdown(Global::GdipToken);
    EXPECT_EQ(GdipCreateEffect(TintEffectGuid, &effect), Status::GdiplusNotInitialized);
}

} // namespace
