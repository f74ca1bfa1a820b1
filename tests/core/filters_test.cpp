/*
 * Runs the real filters on the global surface and compares the outcome with the slow models. A
 * Pair binds a filter and its model to the same arguments; After loads a picture, runs the filter
 * and reads the surface back, and ExpectAsModelled does this over a list of pictures. Values
 * worked by hand tie both sides to known results, so that a mistake shared by filter and model can
 * show. Colour counting, rectangle clipping and the reciprocals have no model and are checked
 * against known answers.
 */
#include "filters/filters.h"
#include "filters/reciprocal.h"
#include "tests/core/filter_models.h"

#include <climits>
#include <functional>
#include <numeric>
#include <random>

using namespace Testing;
using Filter::Kernel;

namespace {

using FiltersTest = GdiplusTest;

// The middle 3 x 3 of the 5 x 5 kernel; the entries not listed are zero.
constexpr Kernel MeanKernel{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1};

/// A filter with its arguments, beside its model with the same.
struct Pair {
    // Run works on the global surface and returns nothing, whereas Model is handed its picture, so
    // SetSurface has to come before Run.
    std::function<void()> Run;
    std::function<Picture(const Picture&)> Model;
};

const Pair Invert{Filter::Invert, Model::Invert};
const Pair Desaturate{Filter::Desaturate, Model::Desaturate};
const Pair Grayscale{Filter::Grayscale, Model::Grayscale};
const Pair RobertsEdge{Filter::RobertsEdge, Model::RobertsEdge};
const Pair FindEdges{Filter::FindEdges, Model::FindEdges};

Pair BoxBlur(int radius)
{
    // Filter::BoxBlur writes the limited radius back into its argument, hence mutable. Run and
    // Model hold separate copies, so that write can't reach the model's radius.
    return {[=]() mutable { Filter::BoxBlur(radius); },
            [=](const Picture& in) { return Model::BoxBlur(in, radius); }};
}

Pair Mosaic(int size)
{
    return {[=] { Filter::Mosaic(size); },
            [=](const Picture& in) { return Model::Mosaic(in, size); }};
}

Pair ZoomBlur(int samples, int amount, int x, int y)
{
    return {[=] { Filter::ZoomBlur(samples, amount, x, y); },
            [=](const Picture& in) { return Model::ZoomBlur(in, samples, amount, x, y); }};
}

Pair Convolve(const Kernel& kernel, int offset, int divisor)
{
    return {[=] { Filter::Convolve(kernel, offset, divisor); },
            [=](const Picture& in) { return Model::Convolve(in, kernel, offset, divisor); }};
}

Kernel Only(int index, int coefficient)
{
    Kernel kernel{};
    kernel[index] = coefficient;
    return kernel;
}

Picture After(const std::function<void()>& filter, const Picture& in)
{
    SetSurface(in);
    filter();
    return SurfaceNow();
}

/// Random pictures of awkward sizes. The faint one keeps the edge filters from saturating, and the
/// white one makes every sum as large as it gets and every quotient whole.
std::vector<Picture> AwkwardPictures()
{
    std::vector<Picture> pictures;
    // The sizes include an empty picture, single rows and columns, and widths that leave a
    // remainder when pixels are taken in groups of four or eight.
    for (const QSize size :
         {QSize(0, 0), {1, 1}, {1, 9}, {9, 1}, {2, 2}, {3, 5}, {16, 4}, {21, 31}, {67, 23}}) {
        pictures.push_back(RandomPicture(size.width(), size.height()));
    }
    const Picture noise = RandomPicture(45, 13);
    pictures.push_back(
        MapChannels(noise, [&](int x, int y, int c) { return noise.Channel(x, y, c) / 4; }));
    pictures.push_back(MapChannels(noise, [](int, int, int) { return 255; }));
    return pictures;
}

void ExpectAsModelled(const Pair& filter, const std::vector<Picture>& pictures = AwkwardPictures())
{
    for (const Picture& in : pictures) {
        EXPECT_EQ(After(filter.Run, in), filter.Model(in));
    }
}

TEST_F(FiltersTest, FiltersAndModelsGiveTheValuesWorkedByHand)
{
    const Picture colours{
        4, 1, {qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 1), qRgb(51, 200, 10)}};
    const Picture nine = Greys(3, 3, {0, 10, 20, 30, 40, 51, 60, 70, 255});
    const Picture dot = Greys(3, 3, {0, 0, 0, 0, 100, 0, 0, 0, 0});
    const Picture five = Greys(5, 1, {0, 10, 20, 30, 255});

    const std::vector<std::tuple<const char*, Pair, Picture, Picture>> cases{
        {"invert", Invert, {1, 1, {0x12FF8000}}, {1, 1, {0x12007FFF}}},
        {"desaturate", Desaturate, colours, Greys(4, 1, {127, 127, 0, 105})},
        {"greyscale", Grayscale, colours, Greys(4, 1, {76, 149, 0, 133})},
        {"box: even window", BoxBlur(1), nine,
         Greys(3, 3, {40, 45, 51, 55, 104, 153, 70, 162, 255})},
        {"roberts: doubled at the edges", RobertsEdge, nine,
         Greys(3, 3, {60, 61, 62, 60, 234, 255, 20, 255, 0})},
        {"edges: the centre takes no part", FindEdges, dot,
         Greys(3, 3, {114, 55, 114, 55, 255, 55, 114, 55, 114})},
        {"mosaic: shared column", Mosaic(2), five, Greys(5, 1, {10, 10, 101, 101, 101})},
        {"mosaic: size 1 makes pairs", Mosaic(1), five, Greys(5, 1, {5, 5, 25, 25, 255})},
        {"zoom: only the far side moves", ZoomBlur(1, 1, 2, 0), five,
         Greys(5, 1, {0, 10, 20, 20, 30})},
        {"convolve: black border", Convolve(MeanKernel, 0, 9), Greys(3, 3, std::vector(9, 90)),
         Greys(3, 3, {40, 60, 40, 60, 90, 60, 40, 60, 40})},
        {"convolve: not mirrored", Convolve(Only(24, 1), 0, 1), nine,
         Greys(3, 3, {255, 0, 0, 0, 0, 0, 0, 0, 0})},
        {"convolve: toward zero", Convolve(Only(12, -1), 128, 2), Greys(1, 1, {7}),
         Greys(1, 1, {125})},
    };
    for (const auto& [name, filter, in, out] : cases) {
        EXPECT_EQ(filter.Model(in), out) << name;
        EXPECT_EQ(After(filter.Run, in), out) << name;
    }
}

TEST_F(FiltersTest, PointAndEdgeFiltersMatchTheirModels)
{
    for (const Pair& filter : {Invert, Desaturate, Grayscale, RobertsEdge, FindEdges}) {
        ExpectAsModelled(filter);
    }
}

TEST_F(FiltersTest, CountColorsCountsEachColourOnceAndIgnoresTheFourthByte)
{
    // 4096 * 4096 is 2^24, so counting up from 0 gives each 24-bit colour exactly once.
    Picture everyColour{4096, 4096, std::vector<Pixels::Pixel>(1 << 24)};
    std::iota(everyColour.Data.begin(), everyColour.Data.end(), 0);
    const std::vector<std::pair<Picture, int>> cases{
        {everyColour, 1 << 24},
        {{4, 1, {0x00102030, 0xFF102030, 0x00302010, 0x00102030}}, 2},
        {Greys(5, 1, {1, 2, 3, 4, 5}), 5},
        {Greys(1, 1, {0}), 1},
        {{}, 0}};

    for (const auto& [picture, count] : cases) {
        SetSurface(picture);
        EXPECT_EQ(Filter::CountColors(), count);
        EXPECT_EQ(SurfaceNow(), picture);
    }
}

TEST_F(FiltersTest, BoxBlurMatchesItsModel)
{
    for (const int radius : {1, 2, 10, 22, 33}) {
        SCOPED_TRACE(radius);
        ExpectAsModelled(BoxBlur(radius));
    }
    // The window is 400 pixels long at this radius, so a length of 420 leaves some positions where
    // it is cut off at neither end.
    ExpectAsModelled(BoxBlur(200), {RandomPicture(420, 3), RandomPicture(3, 420)});
}

TEST_F(FiltersTest, BoxBlurLimitsTheCallersRadius)
{
    // The structured binding is a copy, into which BoxBlur can write the radius it used. Values
    // below 1 become 1 and values above 200 become 200.
    for (auto [radius, used] : {std::pair(INT_MIN, 1), {0, 1}, {10, 10}, {255, 200}}) {
        Filter::BoxBlur(radius);
        EXPECT_EQ(radius, used);
    }
}

TEST_F(FiltersTest, BoxBlurIsExactWhereItsTablesWrap)
{
    // 255 * 400 rows * 43,000 columns is beyond 2^32.
    const Picture white{43'000, 401, std::vector<Pixels::Pixel>(43'000 * 401, 0xFFFFFFFF)};
    // The mean of white is exactly 255 whatever the window, so the input is its own expected
    // result. The model would read up to 160,000 pixels for each channel of each pixel.
    EXPECT_EQ(After(BoxBlur(200).Run, white), white);
}

TEST_F(FiltersTest, MosaicMatchesItsModel)
{
    for (const int size : {1, 2, 3, 10, 11, 100, INT_MAX}) {
        SCOPED_TRACE(size);
        ExpectAsModelled(Mosaic(size));
    }
}

TEST_F(FiltersTest, ClipRectTakesItsBoundsAsInclusive)
{
    using SystemApi::RECT;
    const std::vector<std::tuple<RECT, RECT, RECT, bool>> cases{
        {{0, 1, 5, 6}, {3, 2, 10, 10}, {3, 2, 5, 6}, true},
        {{0, 0, 3, 3}, {3, 3, 6, 6}, {3, 3, 3, 3}, true},
        {{0, 0, 2, 2}, {3, 0, 5, 2}, {}, false},
        {{0, 0, 2, 2}, {0, 3, 2, 5}, {}, false}};
    for (auto [a, b, both, meet] : cases) {
        // The result goes into the rectangle that is also the first operand, so ClipRect has to
        // work in place. Rectangles that share just the point (3, 3) still meet; those one step
        // apart give zeros.
        EXPECT_EQ(Filter::ClipRect(a, a, b), meet);
        EXPECT_EQ(a, both);
    }
}

TEST_F(FiltersTest, ZoomBlurMatchesItsModel)
{
    for (const Picture& in : AwkwardPictures()) {
        for (const auto& [samples, amount] : {std::pair(1, 1), {3, 200}, {40, 40}, {255, 200}}) {
            ExpectAsModelled(ZoomBlur(samples, amount, in.Width / 2, in.Height / 2), {in});
        }
        // An amount of 5000 takes away about 31% of the remaining distance at each sample, here
        // toward the bottom left corner.
        ExpectAsModelled(ZoomBlur(7, 5000, 0, in.Height - 1), {in});
    }
    // 33 pixels left of the centre, a step that rounded down would reach another sample.
    ExpectAsModelled(ZoomBlur(255, 40, 33, 0), {RandomPicture(67, 8)});
    // Beyond what 32 bits could hold.
    ExpectAsModelled(ZoomBlur(5, 200, 20'000, 1), {RandomPicture(40'000, 2)});
    ExpectAsModelled(ZoomBlur(5, 200, 1, 20'000), {RandomPicture(2, 40'000)});
}

TEST_F(FiltersTest, ConvolveMatchesItsModelInNarrowAndWideSums)
{
    // The generator has its default seed, so the coefficients are the same in each run.
    std::mt19937 random;
    // The last reach is the largest for which the sum is sure to fit 32 bits: 25 * 255 * 336,860 =
    // 2,147,482,500.
    for (const int reach : {2, 9, 300, 336'860}) {
        Kernel kernel{};
        std::ranges::generate(kernel,
                              [&] { return static_cast<int>(random() % (2 * reach + 1)) - reach; });
        ExpectAsModelled(Convolve(kernel, 128, 7 * reach));
        ExpectAsModelled(Convolve(kernel, -3, -reach));
    }
    ExpectAsModelled(Convolve(MeanKernel, 0, 9));
    // On either side of the largest sum that 16 bits hold.
    ExpectAsModelled(Convolve(Only(12, 128), 0, 128));
    // 128 * 255 = 32,640 still fits, while 129 * 255 = 32,895 is past 32,767.
    ExpectAsModelled(Convolve(Only(12, 129), 0, 129));
    // An offset of INT_MAX must drive the result to 255 and one of INT_MIN to 0, without wrapping
    // around in 32 bits.
    ExpectAsModelled(Convolve(MeanKernel, INT_MAX, 1));
    ExpectAsModelled(Convolve(MeanKernel, INT_MIN, INT_MIN));
}

TEST_F(FiltersTest, SenselessArgumentsChangeNothing)
{
    const Picture in = RandomPicture(19, 7);
    // The models are left out here: with a size, sample count or divisor of zero they would
    // themselves divide by zero.
    for (const Pair& filter : {Mosaic(0), Mosaic(INT_MIN), ZoomBlur(0, 40, 3, 3),
                               ZoomBlur(-1, 40, 3, 3), ZoomBlur(INT_MAX, INT_MIN, INT_MAX, INT_MIN),
                               Convolve(MeanKernel, 0, 0), Convolve(Only(0, INT_MIN), 0, -1)}) {
        EXPECT_EQ(After(filter.Run, in), in);
    }
}

// For divisor 3 and largest 1,048,576 the multiple is 1,048,575: a factor slightly too small gives
// 349,524 in place of 349,525, while one too large can spoil the dividend just below. The negative
// dividends check that rounding goes toward zero. The divisors reach 160,000 = 400 * 400, the
// pixels in a box blur window of radius 200.
template <typename Real>
void ExpectExactDivision(std::int32_t largest)
{
    // An inexact factor shows first at the largest multiple of the divisor, or just below it.
    for (std::int32_t divisor = 1; divisor <= 160'000; ++divisor) {
        const std::int32_t multiple = largest / divisor * divisor;
        for (const std::int32_t dividend : {multiple, multiple - 1, -multiple, 1 - multiple}) {
            ASSERT_EQ(Filter::Reciprocal<Real>(divisor).Divide(dividend), dividend / divisor)
                << divisor;
        }
    }
}

TEST_F(FiltersTest, ReciprocalsDivideExactlyUpToTheirLimits)
{
    // Float is held to dividends up to 2^20, double to the positive 32-bit integers and their
    // negatives.
    ExpectExactDivision<float>(1 << 20);
    ExpectExactDivision<double>(INT_MAX);
}

} // namespace
