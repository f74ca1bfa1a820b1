#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

/// The vocabulary of all pixel code, in the platform layer and above it.
namespace Pixels {

/// The four bytes blue, green, red and the fourth byte, read as one word.
using Pixel = std::uint32_t;
static_assert(std::endian::native == std::endian::little);

inline constexpr int BytesPerPixel = sizeof(Pixel);
inline constexpr Pixel FourthByte = 0xFF000000;

constexpr int Blue(Pixel pixel)
{
    return static_cast<int>(pixel & 0xFF);
}
constexpr int Green(Pixel pixel)
{
    return static_cast<int>(pixel >> 8 & 0xFF);
}
constexpr int Red(Pixel pixel)
{
    return static_cast<int>(pixel >> 16 & 0xFF);
}

/// The channels must lie in 0..255.
constexpr Pixel Colour(int red, int green, int blue)
{
    return static_cast<Pixel>(red << 16 | green << 8 | blue);
}

/// The three channels of `colour` under the fourth byte of `pixel`.
constexpr Pixel Recoloured(Pixel pixel, Pixel colour)
{
    return (pixel & FourthByte) | (colour & ~FourthByte);
}

/// Pixels as flat bytes, for kernels that treat every channel alike.
inline std::uint8_t* Bytes(Pixel* pixels)
{
    return reinterpret_cast<std::uint8_t*>(pixels);
}
inline const std::uint8_t* Bytes(const Pixel* pixels)
{
    return reinterpret_cast<const std::uint8_t*>(pixels);
}

/// A view of a picture whose rows run from the top, with no gap between them.
struct Raster {
    Pixel* First = nullptr;
    int Width = 0;
    int Height = 0;

    bool Empty() const { return Width == 0 || Height == 0; }
    Pixel* Row(int y) const { return First + std::ptrdiff_t{y} * Width; }
    std::span<Pixel> All() const { return {First, Row(Height)}; }
};

/// Gives every pixel the colour `colourOf(pixel)`. The fourth byte stays.
template <typename ColourOf>
void Recolour(Raster picture, ColourOf colourOf)
{
    for (Pixel& pixel : picture.All()) {
        pixel = Recoloured(pixel, colourOf(pixel));
    }
}

/// Gives the pixels from `target` on the `colours`, one each. The fourth byte stays.
void WriteColours(Pixel* target, std::span<const Pixel> colours);

} // namespace Pixels
