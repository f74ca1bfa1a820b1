/*
 * Detects edges in place by comparing each channel with the same channel of neighbouring pixels.
 * PaddedRows supplies the source rows, padded at the edges, and the row to write. RobertsEdge gets
 * its result in one pass over 8-bit values, while FindEdges first stores a row of squared gradient
 * lengths and then turns them into tones through a table, which spares a square root per channel.
 */
#include "filters/filters.h"

#include "filters/padded_rows.h"
#include "platform/pixels/vectorised.h"
#include "surface/global.h"

#include <algorithm>
#include <cmath>

using namespace Pixels;

namespace Filter {
namespace {

// In a row of flat bytes, the same channel of the neighbouring pixels.
constexpr int Left = -BytesPerPixel;
constexpr int Right = BytesPerPixel;

constexpr std::uint8_t Difference(std::uint8_t a, std::uint8_t b)
{
    // Subtracting the smaller from the larger never goes below zero, so the result fits 8 bits: 10
    // and 250 give 240 in either order.
    return std::max(a, b) - std::min(a, b);
}

// Reads one pixel beyond `count` in both rows, so these need padding on the right.
VECTORISED void RobertsRow(std::uint8_t* __restrict output, int count, const std::uint8_t* row,
                           const std::uint8_t* below)
{
    for (int i = 0; i < count; ++i) {
        // The two diagonals of a 2 × 2 square. With 200 here and 100 for the other, only 55 is
        // added, which gives 255.
        const std::uint8_t falling = Difference(row[i], below[i + Right]);
        const std::uint8_t rising = Difference(row[i + Right], below[i]);
        // Adding no more than there is room for caps the sum at 255 without leaving 8 bits.
        output[i] = falling + std::min<std::uint8_t>(rising, 255 - falling);
    }
}

// At this squared length the tone is already 0, so longer gradients need no entries. It is 65025,
// which still fits 16 bits.
constexpr int LargestSquare = 255 * 255;

/// The tone for each squared length of the gradient: 255 minus that length, rounded.
class EdgeToneTable {
public:
    EdgeToneTable() : Tones(LargestSquare + 1)
    {
        for (int square = 0; square <= LargestSquare; ++square) {
            // For example, 10000 has the root 100 and gives 155. The last entry is 0.
            Tones[square] = std::lrint(255 - std::sqrt(square));
        }
    }

    // Writes three bytes of each pixel and skips the fourth. `count` must be a multiple of the
    // pixel size.
    void LookUp(std::uint8_t* output, int count, const std::uint16_t* squares) const
    {
        const std::uint8_t* tones = Tones.data();
        for (int i = 0; i < count; i += BytesPerPixel) {
            output[i] = tones[squares[i]];
            output[i + 1] = tones[squares[i + 1]];
            output[i + 2] = tones[squares[i + 2]];
        }
    }

private:
    std::vector<std::uint8_t> Tones;
};

VECTORISED void SobelRow(std::uint16_t* __restrict squares, int count, const std::uint8_t* above,
                         const std::uint8_t* row, const std::uint8_t* below)
{
    for (int i = 0; i < count; ++i) {
        // Each gradient lies within 4 * 255 of zero.
        const std::int16_t gx = (above[i + Left] + 2 * row[i + Left] + below[i + Left]) -
                                (above[i + Right] + 2 * row[i + Right] + below[i + Right]);
        const std::int16_t gy = (above[i + Left] + 2 * above[i] + above[i + Right]) -
                                (below[i + Left] + 2 * below[i] + below[i + Right]);
        // The sum can reach 2 * 1020 * 1020 and is formed in int, so it must be limited before it
        // is stored in 16 bits. A gx of 300 alone gives 90000, stored as 65025. Unlimited, it
        // would wrap to 24464 and show tone 99 instead of 0.
        squares[i] = std::min(gx * gx + gy * gy, LargestSquare);
    }
}

} // namespace

void RobertsEdge()
{
    const Raster surface = Global::Surface();
    if (surface.Empty()) {
        return;
    }
    // A reach of 1 suffices, as RobertsRow looks one pixel to the right and one row down.
    PaddedRows rows(surface, 1, PaddedRows::Border::NearestPixel);
    rows.Apply([&](std::uint8_t* output, int count) {
        RobertsRow(output, count, rows.Row(0), rows.Row(1));
    });
}

void FindEdges()
{
    const Raster surface = Global::Surface();
    if (surface.Empty()) {
        return;
    }
    // The table, the squares and the padded rows are all allocated before Apply starts writing, so
    // running out of memory leaves the surface unchanged.
    const EdgeToneTable tones;
    // Holds a single row, because LookUp uses it up before the next one is computed.
    Buffer<std::uint16_t> squares(Global::ImageStride);
    PaddedRows rows(surface, 1, PaddedRows::Border::NearestPixel);
    rows.Apply([&](std::uint8_t* output, int count) {
        SobelRow(squares.data(), count, rows.Row(-1), rows.Row(0), rows.Row(1));
        tones.LookUp(output, count, squares.data());
    });
}

} // namespace Filter
