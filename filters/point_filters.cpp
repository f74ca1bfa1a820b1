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

VECTORISED void MarkColours(std::uint64_t* present, std::span<const Pixel> pixels)
{
    for (const Pixel pixel : pixels) {
        const Pixel key = pixel & ~FourthByte;
        present[key / 64] |= std::uint64_t{1} << key % 64;
    }
}

VECTORISED std::int32_t CountBits(std::span<const std::uint64_t> words)
{
    std::int32_t count = 0;
    for (const std::uint64_t word : words) {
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
    Buffer<std::uint64_t> present((1 << 24) / 64);
    MarkColours(present.data(), Global::Surface().All());
    return CountBits(present);
}

} // namespace Filter
