#pragma once

#include "platform/gdi/gdi.h"
#include "platform/gdiplus/startup.h"

namespace SystemApi {

struct GpBitmap;

enum PixelFormat : std::int32_t {
    PixelFormat8bppIndexed = 0x30803,
    PixelFormat32bppARGB = 0x26200A,
};

/// Lays a bitmap over the caller's memory, which it neither copies nor owns. The rows must be
/// PixelFormat32bppARGB, with no gap between them. On failure `*bitmap` is null.
Status GdipCreateBitmapFromScan0(int width, int height, int stride, PixelFormat format,
                                 std::uint8_t* scan0, GpBitmap** bitmap);

/// Makes an opaque bitmap with the pixels that `source` has now. No GDI bitmap here has a palette,
/// so `palette` must be null. On failure `*bitmap` is null.
Status GdipCreateBitmapFromHBITMAP(HGDIOBJ source, HPALETTE palette, GpBitmap** bitmap);

/// Harmless for null.
Status GdipDisposeImage(GpBitmap* bitmap);

} // namespace SystemApi
