// A palette fitted to a picture: a cut of its colours into boxes, refined by k-means.

#include "platform/gdi/objects.h"
#include "platform/gdiplus/colour_reduction.h"
#include "platform/gdiplus/nearest_colour.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace SystemApi {
namespace {

using namespace Pixels;

constexpr std::size_t MostSamples = 1 << 19;
constexpr int RefinementRounds = 8;
constexpr std::array Channels{Red, Green, Blue};

/// The picture's own colours, or nothing if it has more than `most`.
std::vector<Pixel> OwnColours(std::span<const Pixel> pixels, std::size_t most)
{
    std::vector<Pixel> colours;
    for (const Pixel pixel : pixels) {
        const auto place = std::ranges::lower_bound(colours, pixel);
        if (place == colours.end() || *place != pixel) {
            if (colours.size() == most) {
                return {};
            }
            colours.insert(place, pixel);
        }
    }
    return colours;
}

/// One pixel from each stretch of the picture. Picking at random keeps clear of patterns, and the
/// fixed seed gives one picture one palette.
std::vector<Pixel> Samples(std::span<const Pixel> pixels)
{
    const std::size_t stretch = (pixels.size() + MostSamples - 1) / MostSamples;
    std::minstd_rand random;
    std::vector<Pixel> samples(pixels.size() / stretch);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] = pixels[i * stretch + random() % stretch];
    }
    return samples;
}

/// Running sums over some colours, from which their mean and their spread follow.
class Cluster {
public:
    void Add(Pixel colour)
    {
        ++Count;
        for (int axis = 0; axis < 3; ++axis) {
            const int value = Channels[axis](colour);
            Sums[axis] += value;
            Squares[axis] += value * value;
        }
    }

    bool Empty() const { return Count == 0; }
    double Mean(int axis) const { return Sums[axis] / Count; }

    Pixel MeanColour() const
    {
        return FourthByte |
               Colour(std::lround(Mean(0)), std::lround(Mean(1)), std::lround(Mean(2)));
    }

    /// The sum of the squared distances from the mean: exactly 0 when all values are the same.
    double Spread(int axis) const { return Squares[axis] - Sums[axis] * Mean(axis); }

    int WidestAxis() const
    {
        return std::max({0, 1, 2}, [this](int a, int b) { return Spread(a) < Spread(b); });
    }

private:
    double Count = 0;
    std::array<double, 3> Sums{};
    std::array<double, 3> Squares{};
};

struct Box {
    explicit Box(std::span<Pixel> colours) : Colours(colours)
    {
        for (const Pixel colour : colours) {
            Statistics.Add(colour);
        }
    }

    double Spread() const { return Statistics.Spread(Statistics.WidestAxis()); }

    std::span<Pixel> Colours;
    Cluster Statistics;
};

/// Cuts the box of the widest spread in two at its mean, over and over. Returns the boxes' means.
std::vector<Pixel> CutIntoBoxes(std::span<Pixel> samples, std::size_t size)
{
    std::vector boxes{Box(samples)};
    while (boxes.size() < size) {
        Box& widest = *std::ranges::max_element(boxes, {}, &Box::Spread);
        if (widest.Spread() == 0) {
            break;
        }
        const int axis = widest.Statistics.WidestAxis();
        const double mean = widest.Statistics.Mean(axis);
        const std::span<Pixel> colours = widest.Colours;
        const auto cut = std::partition(colours.begin(), colours.end(), [&](Pixel colour) {
            return Channels[axis](colour) < mean;
        });
        widest = Box({colours.begin(), cut});
        boxes.emplace_back(std::span(cut, colours.end()));
    }

    std::vector<Pixel> palette(boxes.size());
    std::ranges::transform(boxes, palette.begin(),
                           [](const Box& box) { return box.Statistics.MeanColour(); });
    return palette;
}

/// Moves each entry to the mean of the samples that are nearest to it.
void Refine(std::vector<Pixel>& palette, std::span<const Pixel> samples)
{
    std::vector<Cluster> clusters(palette.size());
    NearestColour nearest(palette);
    for (const Pixel sample : samples) {
        clusters[nearest.IndexOf(sample)].Add(sample);
    }
    for (std::size_t index = 0; index < palette.size(); ++index) {
        if (!clusters[index].Empty()) {
            palette[index] = clusters[index].MeanColour();
        }
    }
}

} // namespace

std::vector<Pixel> OptimalPalette(const QImage& picture, int size)
{
    std::vector<Pixel> palette = OwnColours(PixelsOf(picture), size);
    if (palette.empty()) {
        std::vector<Pixel> samples = Samples(PixelsOf(picture));
        palette = CutIntoBoxes(samples, size);
        for (int round = 0; round < RefinementRounds; ++round) {
            Refine(palette, samples);
        }
    }
    return palette;
}

} // namespace SystemApi
