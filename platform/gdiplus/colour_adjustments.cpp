// The five effects that treat every pixel on its own.

#include "platform/gdiplus/effect_arithmetic.h"
#include "platform/pixels/vectorised.h"

#include <algorithm>
#include <cmath>

namespace SystemApi::Effects {
namespace {

using namespace Pixels;

/// The new value of a channel, for each old one.
using ToneTable = std::array<std::uint8_t, 256>;

/// `curve` maps a channel to a channel, both on the scale 0..1.
template <typename Curve>
ToneTable Tabulate(Curve curve)
{
    ToneTable table{};
    for (int value = 0; value < 256; ++value) {
        table[value] = std::lround(255 * std::clamp(curve(value / 255.0), 0.0, 1.0));
    }
    return table;
}

void ApplyTones(Raster picture, const ToneTable& red, const ToneTable& green, const ToneTable& blue)
{
    for (Pixel& pixel : picture.All()) {
        std::uint8_t* channels = Bytes(&pixel);
        channels[0] = blue[channels[0]];
        channels[1] = green[channels[1]];
        channels[2] = red[channels[2]];
    }
}

/// How much of a channel the fully saturated colour of `hue` holds, from 0 to `sixth`. The channel
/// is strongest at the hue `peak`. A full turn is six times `sixth`, and the two hues are less than
/// a turn and a half apart.
constexpr int ChannelOfHue(int hue, int peak, int sixth)
{
    const int oneWay = std::max(hue - peak, peak - hue);
    const int otherWay = std::max(6 * sixth - oneWay, oneWay - 6 * sixth);
    return std::clamp(2 * sixth - std::min(oneWay, otherWay), 0, sixth);
}

VECTORISED void ShiftHueSaturationLightness(Raster picture, HueSaturationLightnessParams levels)
{
    // Lightening and darkening are both a straight line: x * gain + lift. The half rounds.
    const float gain = 1 - std::abs(levels.lightnessLevel) / 100.0F;
    const float lift = std::max(levels.lightnessLevel, 0) * 2.55F + 0.5F;

    Recolour(picture, [=](Pixel pixel) {
        const int red = Red(pixel);
        const int green = Green(pixel);
        const int blue = Blue(pixel);
        const int most = std::max(std::max(red, green), blue);
        const int least = std::min(std::min(red, green), blue);
        const int chroma = most - least;

        // The hue is kept as degrees times chroma, where it is a whole number.
        const int sixth = 60 * chroma;
        const int hue =
            levels.hueLevel * chroma + (most == red     ? 60 * (green - blue)
                                        : most == green ? 60 * (blue - red) + 2 * sixth
                                                        : 60 * (red - green) + 4 * sixth);

        // Saturation is chroma over the most chroma that this lightness has room for.
        const int room = 255 - std::abs(most + least - 255);
        const float newChroma =
            std::min(chroma * (100 + levels.saturationLevel), room * 100) * 0.01F;
        const float slope = newChroma * gain / std::max(sixth, 1);
        const float darkest = (most + least - newChroma) * 0.5F * gain + lift;

        const auto channel = [=](int peak) {
            return static_cast<int>(darkest + slope * ChannelOfHue(hue, peak * sixth, sixth));
        };
        return Colour(channel(0), channel(2), channel(4));
    });
}

constexpr float Luma(float red, float green, float blue)
{
    return 0.299F * red + 0.587F * green + 0.114F * blue;
}

/// Moves each channel by its `push`, times the pixel's distance from black or white.
VECTORISED void PushMidtones(Raster picture, float redPush, float greenPush, float bluePush)
{
    Recolour(picture, [=](Pixel pixel) {
        const float luma = Luma(Red(pixel), Green(pixel), Blue(pixel));
        const float distance = 127.5F - std::abs(luma - 127.5F);
        const auto pushed = [=](int value, float push) {
            return std::clamp(static_cast<int>(value + 0.5F + distance * push), 0, 255);
        };
        return Colour(pushed(Red(pixel), redPush), pushed(Green(pixel), greenPush),
                      pushed(Blue(pixel), bluePush));
    });
}

} // namespace

void Apply(Raster picture, const HueSaturationLightnessParams& levels)
{
    ShiftHueSaturationLightness(picture, levels);
}

void Apply(Raster picture, const BrightnessContrastParams& levels)
{
    const int contrast = levels.contrastLevel;
    const double slope = contrast <= 0 ? 1 + contrast / 100.0 : 1 / (1 - 0.0099 * contrast);
    const ToneTable tones = Tabulate(
        [&](double x) { return (x + levels.brightnessLevel / 255.0 - 0.5) * slope + 0.5; });
    ApplyTones(picture, tones, tones, tones);
}

void Apply(Raster picture, const ColorBalanceParams& balance)
{
    const auto tones = [](int level) {
        return Tabulate([=](double x) { return std::pow(x, std::exp2(-level / 100.0)); });
    };
    ApplyTones(picture, tones(balance.cyanRed), tones(balance.magentaGreen),
               tones(balance.yellowBlue));
}

void Apply(Raster picture, const LevelsParams& levels)
{
    const double shadow = levels.shadow / 100.0;
    const double highlight = levels.highlight / 100.0;
    const ToneTable tones = Tabulate([&](double x) {
        if (x < shadow) {
            x = x * x / shadow;
        }
        if (x > highlight) {
            x = 1 - (1 - x) * (1 - x) / (1 - highlight);
        }
        return std::pow(x, std::pow(3.0, -levels.midtone / 100.0));
    });
    ApplyTones(picture, tones, tones, tones);
}

void Apply(Raster picture, const TintParams& tint)
{
    const auto channel = [&](int peak) { return ChannelOfHue(240 - tint.hue, peak, 60) / 60.0F; };
    const float red = channel(0);
    const float green = channel(120);
    const float blue = channel(240);
    const auto push = [&](float own) {
        return tint.amount / 100.0F * (own - Luma(red, green, blue));
    };
    PushMidtones(picture, push(red), push(green), push(blue));
}

} // namespace SystemApi::Effects
