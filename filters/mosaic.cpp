#include "filters/filters.h"

#include "platform/pixels/vectorised.h"
#include "surface/global.h"

#include <algorithm>

using namespace Pixels;
using SystemApi::RECT;

namespace Filter {
namespace {

/// A column of the tallest picture sums to 255 * 2^17, far below 2^32.
using ColumnSum = std::uint32_t;

VECTORISED void AddRow(ColumnSum* __restrict sums, const std::uint8_t* row, int count)
{
    for (int i = 0; i < count; ++i) {
        sums[i] += row[i];
    }
}

/// The cell that a pixel starts. It spans size + 1 rows and columns, so its last ones are also the
/// first ones of its neighbours.
RECT CellAt(int x, int y, int size, const RECT& bounds)
{
    const int left = x - x % size;
    const int top = y - y % size;
    RECT cell{left, top, left + size, top + size};
    ClipRect(cell, cell, bounds);
    return cell;
}

Pixel MeanColour(const RECT& cell, const Buffer<ColumnSum>& columns)
{
    std::array<std::uint64_t, BytesPerPixel> sums{};
    for (int x = cell.left; x <= cell.right; ++x) {
        for (int channel = 0; channel < BytesPerPixel; ++channel) {
            sums[channel] += columns[x * BytesPerPixel + channel];
        }
    }
    const int area = (cell.right - cell.left + 1) * (cell.bottom - cell.top + 1);
    return Colour(sums[2] / area, sums[1] / area, sums[0] / area);
}

} // namespace

bool ClipRect(RECT& destination, const RECT& a, const RECT& b)
{
    destination = {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                   std::min(a.bottom, b.bottom)};
    if (destination.left > destination.right || destination.top > destination.bottom) {
        destination = {};
        return false;
    }
    return true;
}

// Each cell is started by the first pixel that no earlier cell covered, and a shared row or column
// ends up with the later cell's colour.
void Mosaic(std::int32_t cellSize)
{
    if (cellSize < 1) {
        return;
    }
    const Raster surface = Global::Surface();
    const RECT bounds{0, 0, surface.Width - 1, surface.Height - 1};
    Buffer<ColumnSum> columns(Global::ImageStride);
    Buffer<Pixel> colours(surface.Width);

    for (int y = 0; y < surface.Height;) {
        const RECT band = CellAt(0, y, cellSize, bounds);
        std::ranges::fill(columns, 0);
        for (int row = band.top; row <= band.bottom; ++row) {
            AddRow(columns.data(), Bytes(surface.Row(row)), Global::ImageStride);
        }

        for (int x = 0; x < surface.Width;) {
            const RECT cell = CellAt(x, y, cellSize, bounds);
            std::fill(colours.begin() + cell.left, colours.begin() + cell.right + 1,
                      MeanColour(cell, columns));
            x = cell.right + 1;
        }

        // The shared row is left to the next band, which has yet to read it.
        y = band.bottom + 1;
        const int nextTop = y < surface.Height ? CellAt(0, y, cellSize, bounds).top : y;
        for (int row = band.top; row < nextTop; ++row) {
            WriteColours(surface.Row(row), colours);
        }
    }
}

} // namespace Filter
