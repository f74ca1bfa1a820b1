// The Gaussian blur, and the sharpening that is built on it.
//
// The blur runs along the rows and then along the columns. Either way it takes a bundle of lines at
// a time and lays them side by side, so that one step along the lines is a few whole vectors.

#include "platform/gdiplus/effect_arithmetic.h"
#include "platform/pixels/buffer.h"
#include "platform/pixels/vectorised.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace SystemApi::Effects {
namespace {

using namespace Pixels;

constexpr int BundleLines = 16;
constexpr int Lanes = BundleLines * BytesPerPixel;

/// Every channel of every line of a bundle, at one position along the lines.
using Slice = std::array<float, Lanes>;

/// Slice i becomes the mean of the `width` slices after it, with slice i and the one that follows
/// them weighing in at `endWeight`.
void BoxPass(Slice* slices, int count, int width, float endWeight)
{
    const float scale = 1 / (width + 2 * endWeight);
    Slice sum{};
    for (int i = 0; i < width; ++i) {
        for (int lane = 0; lane < Lanes; ++lane) {
            sum[lane] += slices[i][lane];
        }
    }
    for (int i = 0; i < count; ++i) {
        float* __restrict first = slices[i].data();
        const float* __restrict entering = slices[i + width].data();
        const float* __restrict last = slices[i + width + 1].data();
        for (int lane = 0; lane < Lanes; ++lane) {
            sum[lane] += entering[lane] - first[lane];
            first[lane] = (sum[lane] + endWeight * (first[lane] + last[lane])) * scale;
        }
    }
}

/// Slice i becomes the weighted sum of itself and the slices after it.
void KernelPass(Slice* slices, int count, std::span<const float> weights)
{
    for (int i = 0; i < count; ++i) {
        Slice sum{};
        for (std::size_t tap = 0; tap < weights.size(); ++tap) {
            for (int lane = 0; lane < Lanes; ++lane) {
                sum[lane] += weights[tap] * slices[i + tap][lane];
            }
        }
        slices[i] = sum;
    }
}

/// A Gaussian in one direction. Three box passes of the same variance stand in for it, at a cost
/// that does not grow with the radius. They are too coarse for the smallest radii, which take the
/// kernel itself.
class Gaussian {
public:
    explicit Gaussian(float radius)
    {
        const double sigma = radius / 3.0;
        if (radius < SmallestBoxRadius) {
            SampleKernel(sigma);
        } else {
            FitBoxes(sigma * sigma / BoxPasses);
        }
    }

    /// Blurs `length` slices that have Reach more on either side. Each pass uses up its share of
    /// those margins, so that the result starts at slices[0].
    void Blur(Slice* slices, int length) const
    {
        if (!Kernel.empty()) {
            KernelPass(slices, length, Kernel);
            return;
        }
        for (int toCome = BoxPasses - 1; toCome >= 0; --toCome) {
            BoxPass(slices, length + toCome * (BoxWidth + 1), BoxWidth, BoxEndWeight);
        }
    }

    int Reach = 0; ///< How far a result looks to either side.

private:
    static constexpr float SmallestBoxRadius = 5;
    static constexpr int BoxPasses = 3;

    void SampleKernel(double sigma)
    {
        Reach = static_cast<int>(std::ceil(3 * sigma));
        double total = 0;
        for (int offset = -Reach; offset <= Reach; ++offset) {
            total += Kernel.emplace_back(std::exp(-offset * offset / (2 * sigma * sigma)));
        }
        for (float& weight : Kernel) {
            weight /= total;
        }
    }

    /// A box of 2n + 1 whole pixels has the variance n(n + 1) / 3. Takes the widest that stays
    /// within `variance`, and weighs the two pixels beyond it so as to make up the rest.
    void FitBoxes(double variance)
    {
        const int n = static_cast<int>((std::sqrt(12 * variance + 1) - 1) / 2);
        BoxWidth = 2 * n + 1;
        BoxEndWeight =
            BoxWidth * (variance - n * (n + 1) / 3.0) / (2 * ((n + 1) * (n + 1) - variance));
        Reach = BoxPasses * (n + 1);
    }

    std::vector<float> Kernel;
    int BoxWidth = 0;
    float BoxEndWeight = 0;
};

/// One pixel of each line of a bundle.
using Bundle = std::array<Pixel, BundleLines>;

void Widen(Slice& slice, const Pixel* bundle)
{
    std::copy_n(Bytes(bundle), Lanes, slice.begin());
}

/// Blurs the bundle of rows that starts at `top`, and stores them from `target` on, `stride` apart.
VECTORISED void BlurAcross(Raster picture, int top, const Gaussian& gaussian,
                           Slice* __restrict slices, Pixel* target, std::ptrdiff_t stride)
{
    std::array<const Pixel*, BundleLines> rows{};
    for (int line = 0; line < BundleLines; ++line) {
        rows[line] = picture.Row(std::min(top + line, picture.Height - 1));
    }

    Bundle bundle{};
    Slice* const inside = slices + gaussian.Reach;
    for (int x = 0; x < picture.Width; ++x) {
        for (int line = 0; line < BundleLines; ++line) {
            bundle[line] = rows[line][x];
        }
        Widen(inside[x], bundle.data());
    }
    std::fill_n(slices, gaussian.Reach, inside[0]);
    std::fill_n(inside + picture.Width, gaussian.Reach, inside[picture.Width - 1]);

    gaussian.Blur(slices, picture.Width);

    for (int x = 0; x < picture.Width; ++x) {
        for (int lane = 0; lane < Lanes; ++lane) {
            Bytes(bundle.data())[lane] = static_cast<int>(slices[x][lane] + 0.5F);
        }
        for (int line = 0; line < BundleLines; ++line) {
            target[line * stride + x] = bundle[line];
        }
    }
}

/// Blurs the bundle of columns that starts at `left`, and moves the pixels of `band` toward the
/// result by `share`. `rows` are the band's rows and those within reach, already blurred across.
VECTORISED void BlurDown(Raster band, int left, std::span<const Pixel* const> rows,
                         const Gaussian& gaussian, Slice* __restrict slices, float share)
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Widen(slices[i], rows[i] + left);
    }

    gaussian.Blur(slices, band.Height);

    const int columns = std::min(BundleLines, band.Width - left);
    Bundle bundle{};
    for (int y = 0; y < band.Height; ++y) {
        Pixel* const pixels = band.Row(y) + left;
        for (int lane = 0; lane < columns * BytesPerPixel; ++lane) {
            const float value = Bytes(pixels)[lane];
            const float moved = value + share * (slices[y][lane] - value);
            Bytes(bundle.data())[lane] = std::clamp(static_cast<int>(moved + 0.5F), 0, 255);
        }
        for (int column = 0; column < columns; ++column) {
            pixels[column] = Recoloured(pixels[column], bundle[column]);
        }
    }
}

constexpr int WholeBundles(int lines)
{
    return (lines + BundleLines - 1) / BundleLines * BundleLines;
}

/// Moves every pixel toward its blurred self by `share`: 1 blurs, and a negative share sharpens.
void MoveTowardBlur(Raster picture, float radius, float share)
{
    if (radius == 0) {
        return;
    }
    const Gaussian gaussian(radius);
    const int reach = gaussian.Reach;

    // The picture is finished a band of rows at a time, so that a ring of the rows within reach
    // takes the place of a second picture. A band is at least as tall as its two margins.
    const int bandHeight = std::min(std::max(128, 2 * reach), picture.Height);
    const int ringWidth = WholeBundles(picture.Width);
    const int ringHeight =
        WholeBundles(std::min(bandHeight + 2 * reach + BundleLines, picture.Height));
    Buffer<Pixel> ringPixels(static_cast<std::size_t>(ringWidth) * ringHeight);
    const Raster ring{ringPixels.data(), ringWidth, ringHeight};
    Buffer<Slice> slices(std::max(picture.Width, bandHeight) + 2 * reach);
    std::vector<const Pixel*> rows(bandHeight + 2 * reach);

    int taken = 0;
    for (int top = 0; top < picture.Height; top += bandHeight) {
        const Raster band{picture.Row(top), picture.Width,
                          std::min(bandHeight, picture.Height - top)};
        for (; taken < std::min(top + band.Height + reach, picture.Height); taken += BundleLines) {
            BlurAcross(picture, taken, gaussian, slices.data(), ring.Row(taken % ringHeight),
                       ringWidth);
        }

        rows.clear();
        for (int y = top - reach; y < top + band.Height + reach; ++y) {
            rows.push_back(ring.Row(std::clamp(y, 0, picture.Height - 1) % ringHeight));
        }
        for (int left = 0; left < picture.Width; left += BundleLines) {
            BlurDown(band, left, rows, gaussian, slices.data(), share);
        }
    }
}

} // namespace

void Apply(Raster picture, const BlurParams& blur)
{
    MoveTowardBlur(picture, blur.radius, 1);
}

void Apply(Raster picture, const SharpenParams& sharpen)
{
    MoveTowardBlur(picture, sharpen.radius, -sharpen.amount / 100);
}

} // namespace SystemApi::Effects
