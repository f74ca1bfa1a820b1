#include "filters/filters.h"

#include "filters/reciprocal.h"
#include "platform/pixels/vectorised.h"
#include "surface/global.h"

#include <algorithm>
#include <cstring>

using namespace Pixels;

namespace Filter {
namespace {

constexpr int MostSamples = 255;    ///< So that a channel's sum fits 16 bits.
constexpr int WholeWay = 16 * 1024; ///< The amount that reaches the centre in one step.

/// The samples of one pixel along one axis, in 16.16 fixed point. A sample's column depends only on
/// the pixel's column, and its row only on the pixel's row.
class Walk {
public:
    Walk(int start, int centre, int amount)
        : Centre(centre * One), Offset(start * One - Centre), Amount(amount)
    {
    }

    /// Steps toward the centre, never past it, and returns the coordinate reached.
    int Next()
    {
        Offset += -(Offset / 16) * Amount / 1024;
        return static_cast<int>((Offset + Centre) / One);
    }

private:
    static constexpr std::int64_t One = 65536;

    std::int64_t Centre;
    std::int64_t Offset;
    int Amount;
};

/// Neighbouring pixels mostly sample neighbouring pixels, so a row of samples is put together from
/// stretches of the sampled row, and not pixel by pixel.
struct Stretch {
    int Target;
    int Source;
};

/// Every stretch is copied at this length, as one vector. What it writes beyond its own end, the
/// next one overwrites.
constexpr int LongestStretch = 16;

/// For each sample, the stretches that make up a row, from left to right.
std::vector<std::vector<Stretch>> PlanStretches(int width, int sampleCount, int amount, int centreX)
{
    std::vector<std::vector<Stretch>> plans(sampleCount);
    for (int x = 0; x < width; ++x) {
        Walk walk(x, centreX, amount);
        for (std::vector<Stretch>& plan : plans) {
            const int column = walk.Next();
            const int length = plan.empty() ? LongestStretch : x - plan.back().Target;
            if (length == LongestStretch || column != plan.back().Source + length) {
                plan.push_back({x, column});
            }
        }
    }
    return plans;
}

VECTORISED void AddSamples(std::uint16_t* __restrict sums, Pixel* __restrict samples,
                           const Pixel* __restrict row, int width, std::span<const Stretch> plan)
{
    for (const Stretch stretch : plan) {
        if (stretch.Source + LongestStretch <= width) {
            std::memcpy(samples + stretch.Target, row + stretch.Source,
                        LongestStretch * sizeof(Pixel));
        } else {
            std::copy(row + stretch.Source, row + width, samples + stretch.Target);
        }
    }
    for (int i = 0; i < width * BytesPerPixel; ++i) {
        sums[i] += Bytes(samples)[i];
    }
}

VECTORISED void TakeMeans(std::uint8_t* __restrict means, std::uint16_t* __restrict sums, int count,
                          Reciprocal<float> sampleCount)
{
    for (int i = 0; i < count; ++i) {
        means[i] = sampleCount.Divide(sums[i]);
        sums[i] = 0;
    }
}

} // namespace

void ZoomBlur(const std::int32_t& sampleCount, std::int32_t amount, std::int32_t centreX,
              std::int32_t centreY)
{
    const Raster surface = Global::Surface();
    if (surface.Empty() || sampleCount < 1) {
        return;
    }
    const int count = std::min(sampleCount, MostSamples);
    amount = std::clamp(amount, 0, WholeWay);
    centreX = std::clamp(centreX, 0, surface.Width - 1);
    centreY = std::clamp(centreY, 0, surface.Height - 1);

    const auto plans = PlanStretches(surface.Width, count, amount, centreX);
    Buffer<std::uint16_t> sums(Global::ImageStride);
    Buffer<Pixel> samples(surface.Width + LongestStretch);
    Buffer<Pixel> means(surface.Width);

    const auto blurRow = [&](int y) {
        Walk walk(y, centreY, amount);
        for (const std::vector<Stretch>& plan : plans) {
            AddSamples(sums.data(), samples.data(), surface.Row(walk.Next()), surface.Width, plan);
        }
        TakeMeans(Bytes(means.data()), sums.data(), Global::ImageStride, Reciprocal<float>(count));
        WriteColours(surface.Row(y), means);
    };
    // A row's samples lie between it and the centre. Going inward, they are all still unfiltered.
    for (int y = 0; y < centreY; ++y) {
        blurRow(y);
    }
    for (int y = surface.Height - 1; y >= centreY; --y) {
        blurRow(y);
    }
}

} // namespace Filter
