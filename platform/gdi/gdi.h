#pragma once

#include <cstdint>

/// Bitmaps, device contexts and the two pixel transfers.
namespace SystemApi {

struct GdiObject;
struct DeviceContext;
struct Palette;
struct Window;

using HGDIOBJ = const GdiObject*; ///< A bitmap, an icon or a metafile.
using HDC = DeviceContext*;
using HPALETTE = const Palette*;
using HWND = const Window*;

struct RECT {
    std::int32_t left;
    std::int32_t top;
    std::int32_t right;
    std::int32_t bottom;

    bool operator==(const RECT&) const = default;
};

struct BITMAP {
    std::int32_t bmWidth;
    std::int32_t bmHeight;
};

inline constexpr std::uint32_t BI_RGB = 0;
inline constexpr std::uint32_t DIB_RGB_COLORS = 0;

/// Describes rows of pixels in the caller's memory. The transfers take one layout, and refuse
/// all others: top-down, one plane, 32 bits, uncompressed.
struct BITMAPINFOHEADER {
    std::uint32_t biSize;
    std::int32_t biWidth;
    std::int32_t biHeight; ///< Negative for top-down rows.
    std::uint16_t biPlanes;
    std::uint16_t biBitCount;
    std::uint32_t biCompression;
};

/// Fills `record` and returns its size. Returns 0, with the record untouched, when `object` is no
/// bitmap or `size` is too small.
int GetObjectA(HGDIOBJ object, int size, BITMAP* record);

/// Lends the device context of the screen, which is the window null.
HDC GetDC(HWND window);

/// Gives back what GetDC lent. False if that context was not on loan.
bool ReleaseDC(HWND window, HDC context);

/// Copies all rows of `bitmap` to `bits`, with 255 as every fourth byte. Returns the number of
/// rows copied.
int GetDIBits(HDC reference, HGDIOBJ bitmap, int firstRow, int rows, void* bits,
              const BITMAPINFOHEADER* header, std::uint32_t colourUse);

/// Paints the `width` x `height` pixels at (`sourceX`, `sourceY`) of `bits` at (`x`, `y`),
/// unscaled, opaque and clipped to the context. Returns the number of rows painted.
int SetDIBitsToDevice(HDC context, int x, int y, int width, int height, int sourceX, int sourceY,
                      int firstRow, int rows, const void* bits, const BITMAPINFOHEADER* header,
                      std::uint32_t colourUse);

} // namespace SystemApi
