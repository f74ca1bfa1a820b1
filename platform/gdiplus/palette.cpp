/*
 * Reduces a 32-bit bitmap to a palette in two steps that share one ColorPalette.
 * GdipInitializePalette fits the entries and lowers Count to the number used, then
 * GdipBitmapConvertFormat dithers the bitmap to just those first Count entries. Both ask
 * Availability before they look at their arguments, so a GDI+ that is not running is reported
 * ahead of a bad argument.
 */
#include "platform/gdiplus/palette.h"

#include "platform/gdiplus/colour_reduction.h"
#include "platform/gdiplus/internals.h"

#include <algorithm>

namespace SystemApi {
namespace {

bool CanReduce(const GpBitmap* bitmap, PaletteType type, const ColorPalette* palette)
{
    return bitmap && bitmap->Image.format() == QImage::Format_RGB32 && type == PaletteTypeOptimal &&
           palette && palette->Count >= 1 && palette->Count <= palette->Entries.size();
}

} // namespace

Status GdipInitializePalette(ColorPalette* palette, PaletteType type, int colours,
                             bool /*useTransparentColour*/, GpBitmap* bitmap)
{
    if (const Status status = Availability(GdiplusVersion::V11); status != Status::Ok) {
        return status;
    }
    if (!CanReduce(bitmap, type, palette) || colours < 1 ||
        colours > static_cast<int>(palette->Count)) {
        return Status::InvalidParameter;
    }
    const std::vector<Pixels::Pixel> fitted = OptimalPalette(bitmap->Image, colours);
    // Count has now changed from room to use. With Count 256 and `colours` 16 it drops to 16 or
    // less, so a later call for 32 is refused until the caller sets Count again.
    palette->Count = fitted.size();
    std::ranges::copy(fitted, palette->Entries.begin());
    return Status::Ok;
}

Status GdipBitmapConvertFormat(GpBitmap* bitmap, PixelFormat format, DitherType dither,
                               PaletteType type, const ColorPalette* palette,
                               float alphaThresholdPercent)
{
    if (const Status status = Availability(GdiplusVersion::V11); status != Status::Ok) {
        return status;
    }
    if (!CanReduce(bitmap, type, palette) || format != PixelFormat8bppIndexed ||
        dither != DitherTypeErrorDiffusion || alphaThresholdPercent < 0 ||
        alphaThresholdPercent > 100) {
        return Status::InvalidParameter;
    }
    bitmap->Image = Dithered(bitmap->Image, std::span(palette->Entries).first(palette->Count));
    return Status::Ok;
}

} // namespace SystemApi
