/*
 * Turns a picture into a GDI+ bitmap, finds the encoder for the requested format and lets it write
 * the file. JPEG takes a quality record along, and GIF may first have its colours reduced to a
 * palette. The steps before the save only prepare memory, so a failure in them never touches the
 * file.
 */
#include "export/save_image.h"

#include "export/encoder_lookup.h"
#include "platform/gdiplus/encoders.h"
#include "platform/gdiplus/palette.h"
#include "surface/global.h"

#include <algorithm>
#include <array>

using namespace SystemApi;

namespace Utility {
namespace {

/// By format number, from FormatBmp on.
constexpr std::array MimeTypes{u"Image/bmp", u"Image/jpeg", u"Image/png", u"Image/gif"};

/// The record points at `quality`, which must outlive it.
EncoderParameters QualityRecord(const std::int32_t& quality)
{
    GUID guid{};
    CLSIDFromString(u"{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}", &guid);
    // Stores the address and not the number, so the encoder reads the quality only while saving.
    return {.Count = 1,
            .Parameter = {.Guid = guid,
                          .NumberOfValues = 1,
                          .Type = EncoderParameterValueTypeLong,
                          .Value = &quality}};
}

/// If this fails, the encoder reduces the colours itself.
void ReduceToOptimalPalette(GpBitmap* bitmap)
{
    ColorPalette palette{.Flags = PaletteFlagsGrayScale, .Count = 256, .Entries = {}};
    // The palette is chosen from the bitmap's own colours, so this must come before the conversion
    // that maps the pixels onto it. An 8-bit index can address no more than 256 entries.
    GdipInitializePalette(&palette, PaletteTypeOptimal, 256, true, bitmap);
    GdipBitmapConvertFormat(bitmap, PixelFormat8bppIndexed, DitherTypeErrorDiffusion,
                            PaletteTypeOptimal, &palette, 50.0F);
}

} // namespace

bool SaveImage(const Forms::IPictureDisp& picture, const std::u16string& fileName,
               std::int32_t format, std::int32_t quality)
{
    GpBitmap* bitmap = nullptr;
    GdipCreateBitmapFromHBITMAP(picture.Handle(), picture.hPal(), &bitmap);
    // Releases the bitmap on every return. A null pointer is not passed to the deleter.
    const std::unique_ptr<GpBitmap, decltype(&GdipDisposeImage)> owner(bitmap, GdipDisposeImage);

    GUID encoder{};
    // The order matters: the range check keeps the index within MimeTypes. FormatGif, 4, becomes
    // index 3. The capital in the names is harmless because the lookup ignores case.
    if (!bitmap || format < FormatBmp || format > FormatGif ||
        GetEncoderClsid(MimeTypes[format - FormatBmp], encoder) == -1) {
        return false;
    }

    if (format == FormatJpeg) {
        // Limits the parameter itself, since the record points at it and it lives until the save
        // has returned.
        quality = std::clamp(quality, 0, 100);
        const EncoderParameters parameters = QualityRecord(quality);
        return GdipSaveImageToFile(bitmap, fileName.c_str(), &encoder, &parameters) == Status::Ok;
    }
    // Without the effects, the GIF encoder gets the full-colour bitmap and reduces it itself.
    if (format == FormatGif && Global::GdipEffectsAvailable) {
        ReduceToOptimalPalette(bitmap);
    }
    return GdipSaveImageToFile(bitmap, fileName.c_str(), &encoder, nullptr) == Status::Ok;
}

} // namespace Utility
