/*
 * Creates and frees the bitmap objects that wrap a QImage. Both creators clear the result, check
 * availability, then the arguments, and allocate last. The caller owns the result until it passes
 * it to GdipDisposeImage.
 */
#include "platform/gdiplus/bitmap.h"

#include "platform/gdi/objects.h"
#include "platform/gdiplus/internals.h"

namespace SystemApi {

Status GdipCreateBitmapFromScan0(int width, int height, int stride, PixelFormat format,
                                 std::uint8_t* scan0, GpBitmap** bitmap)
{
    *bitmap = nullptr;
    if (const Status status = Availability(GdiplusVersion::V10); status != Status::Ok) {
        return status;
    }
    // The product is taken in 64 bits, so a huge width cannot wrap round to match the stride. A
    // width of 100 needs a stride of 400.
    if (width <= 0 || height <= 0 || stride != std::int64_t{width} * Pixels::BytesPerPixel ||
        format != PixelFormat32bppARGB || !scan0) {
        return Status::InvalidParameter;
    }
    *bitmap = new GpBitmap{QImage(scan0, width, height, stride, QImage::Format_ARGB32)};
    return Status::Ok;
}

// Copying a QImage shares its pixels until one side is written to, so this is cheap.
Status GdipCreateBitmapFromHBITMAP(HGDIOBJ source, HPALETTE palette, GpBitmap** bitmap)
{
    *bitmap = nullptr;
    if (const Status status = Availability(GdiplusVersion::V10); status != Status::Ok) {
        return status;
    }
    if (!IsBitmap(source) || palette) {
        return Status::InvalidParameter;
    }
    *bitmap = new GpBitmap{source->Appearance};
    return Status::Ok;
}

Status GdipDisposeImage(GpBitmap* bitmap)
{
    if (!bitmap) {
        return Status::InvalidParameter;
    }
    delete bitmap;
    return Status::Ok;
}

} // namespace SystemApi
