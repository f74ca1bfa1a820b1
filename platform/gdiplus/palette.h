#pragma once

#include "platform/gdiplus/bitmap.h"

#include <array>

// The palette functions of GDI+ 1.1. They work on bitmaps made from GDI bitmaps. Those are opaque,
// so no entry is ever spent on transparency, and no pixel falls below an alpha threshold.
namespace SystemApi {

inline constexpr std::uint32_t PaletteFlagsGrayScale = 2;

struct ColorPalette {
    std::uint32_t Flags; ///< Only describes the entries: it has no say in what they become.
    std::uint32_t Count; ///< Going in, the room in Entries; coming out, how many are used.
    std::array<std::uint32_t, 256> Entries;
};

enum PaletteType { PaletteTypeOptimal = 1 };
enum DitherType { DitherTypeErrorDiffusion = 9 };

/// Fills `palette` with at most `colours` colours that suit `bitmap`.
/// A bitmap that has no more colours than that gets exactly its own.
Status GdipInitializePalette(ColorPalette* palette, PaletteType type, int colours,
                             bool useTransparentColour, GpBitmap* bitmap);

/// Turns `bitmap` into PixelFormat8bppIndexed with the colours of `palette`.
Status GdipBitmapConvertFormat(GpBitmap* bitmap, PixelFormat format, DitherType dither,
                               PaletteType type, const ColorPalette* palette,
                               float alphaThresholdPercent);

} // namespace SystemApi
