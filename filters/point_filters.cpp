#include "filters/filters.h"

#include "platform/pixels/vectorised.h"
#include "surface/global.h"

#include <algorithm>

using namespace Pixels;

namespace Filter {
namespace {

constexpr Pixel Grey(int value)
{
    return Colour(value, value, value);
}

/// Neighbouring pixels often share a word of the table, and would wait for each other. So the four
/// quarters of the picture are marked side by side. Where they overlap, marking twice does no harm.
VECTORISED void MarkColours(std::uint32_t* present, std::span<const Pixel> pixels)
{
    const std::size_t length = (pixels.size() + 3) / 4;
    for (std::size_t i = 0; i < length; ++i) {
        for (std::size_t quarter = 0; quarter < 4; ++quarter) {
            const std::size_t start = std::min(quarter * length, pixels.size() - length);
            const Pixel key = pixels[start + i] & ~FourthByte;
            present[key / 32] |= 1U << key % 32;
        }
    }
}

VECTORISED std::int32_t CountBits(std::span<const std::uint32_t> words)
{
    std::int32_t count = 0;
    for (const std::uint32_t word : words) {
        count += std::popcount(word);
    }
    return count;
}

} // namespace

VECTORISED void Invert()
{
    Recolour(Global::Surface(), [](Pixel pixel) { return ~pixel; });
}

VECTORISED void Desaturate()
{
    Recolour(Global::Surface(), [](Pixel pixel) {
        const int most = std::max(std::max(Blue(pixel), Green(pixel)), Red(pixel));
        const int least = std::min(std::min(Blue(pixel), Green(pixel)), Red(pixel));
        return Grey((most + least) / 2);
    });
}

VECTORISED void Grayscale()
{
    // The weights add up to exactly 65536, so a grey pixel keeps its value.
    Recolour(Global::Surface(), [](Pixel pixel) {
        return Grey((7471 * Blue(pixel) + 38470 * Green(pixel) + 19595 * Red(pixel)) / 65536);
    });
}

std::int32_t CountColors()
{
    // The presence table: one bit for each of the 2^24 colours. Setting them blindly and counting
    // afterwards spares each pixel a branch that no processor can predict.
    Buffer<std::uint32_t> present((1 << 24) / 32);
    MarkColours(present.data(), Global::Surface().All());
    return CountBits(present);
}

} // namespace Filter
