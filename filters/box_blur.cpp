#include "filters/filters.h"

#include "filters/reciprocal.h"
#include "platform/pixels/vectorised.h"
#include "surface/global.h"

#include <algorithm>

using namespace Pixels;

namespace Filter {
namespace {

/// Entries of the summed-area tables, one table per channel, interleaved like the pixels' bytes.
/// They wrap modulo 2^32. A window's sum is at most 255 * 400 * 400, so the difference of its four
/// corners is exact all the same.
using Entry = std::uint32_t;

/// Moves a band of rows down the picture: adds one row to its column sums and takes another off.
VECTORISED void SlideBand(Entry* __restrict columns, int count, const std::uint8_t* entering,
                          const std::uint8_t* leaving)
{
    for (int i = 0; i < count; ++i) {
        columns[i] += entering[i] - leaving[i];
    }
}

VECTORISED void SumAlongRow(Entry* __restrict table, const Entry* __restrict columns, int width)
{
    std::array<Entry, BytesPerPixel> sums{};
    for (std::ptrdiff_t x = 0; x < width; ++x) {
        for (int channel = 0; channel < BytesPerPixel; ++channel) {
            sums[channel] += columns[x * BytesPerPixel + channel];
            table[x * BytesPerPixel + channel] = sums[channel];
        }
    }
}

/// The means of `pixels` neighbouring windows of one area, between the columns `left` and `right`.
void WindowMeans(std::uint8_t* __restrict means, const Entry* left, const Entry* right, int pixels,
                 int area)
{
    const Reciprocal<double> reciprocal(area);
    for (int i = 0; i < pixels * BytesPerPixel; ++i) {
        means[i] = reciprocal.Divide(static_cast<std::int32_t>(right[i] - left[i]));
    }
}

VECTORISED void RowOfMeans(Pixel* means, const Entry* table, int width, int radius, int bandHeight)
{
    for (int x = 0; x < width;) {
        const int x0 = std::max(x - radius, 0);
        const int x1 = std::min(x + radius, width - 1);
        // The windows that no edge cuts short all have the same area, and are done in one go.
        const int pixels = x1 - x0 == 2 * radius ? width - 2 * radius : 1;
        WindowMeans(Bytes(means + x), table + x0 * BytesPerPixel, table + x1 * BytesPerPixel,
                    pixels, (x1 - x0) * bandHeight);
        x += pixels;
    }
}

} // namespace

// A window's sum is T(x1, y1) - T(x0, y1) - T(x1, y0) + T(x0, y0) in the summed-area table T. All
// windows of a row share y0 and y1, so only one row is ever needed: T(x, y1) - T(x, y0), which is
// the table of the band of rows y0 + 1 to y1.
void BoxBlur(std::int32_t& radius)
{
    radius = std::clamp(radius, 1, 200);
    const Raster surface = Global::Surface();
    const auto [first, width, height] = surface;
    if (width < 2 || height < 2) {
        return;
    }

    const int count = Global::ImageStride;
    Buffer<Entry> columns(count);
    Buffer<Entry> table(count);
    Buffer<Pixel> means(width);
    const Buffer<Pixel> noRow(width);

    // A row leaves the band `radius` rows after it was overwritten, so that many are kept.
    const int keptRows = std::min(radius, height);
    Buffer<Pixel> kept(static_cast<std::size_t>(keptRows) * width);
    const Raster unfiltered{kept.data(), width, keptRows};

    for (int y = 1; y < keptRows; ++y) {
        SlideBand(columns.data(), count, Bytes(surface.Row(y)), Bytes(noRow.data()));
    }
    for (int y = 0; y < height; ++y) {
        Pixel* keptRow = unfiltered.Row(y % keptRows);
        const Pixel* entering = y + radius < height ? surface.Row(y + radius) : noRow.data();
        const Pixel* leaving = y - radius > 0 ? keptRow : noRow.data();
        SlideBand(columns.data(), count, Bytes(entering), Bytes(leaving));
        SumAlongRow(table.data(), columns.data(), width);

        const int bandHeight = std::min(y + radius, height - 1) - std::max(y - radius, 0);
        RowOfMeans(means.data(), table.data(), width, radius, bandHeight);
        std::copy_n(surface.Row(y), width, keptRow);
        WriteColours(surface.Row(y), means);
    }
}

} // namespace Filter
