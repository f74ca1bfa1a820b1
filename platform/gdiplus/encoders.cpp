/*
 * Lists the four image encoders and saves a bitmap through one of them. The Encoders table drives
 * it all: the size query and the list are computed from it, and saving finds a row by its Clsid
 * and calls its Write. A caller asks for the size first, because the list is filled only for
 * exactly those two numbers. Saving checks its arguments and the quality before it opens a file.
 */
#include "platform/gdiplus/encoders.h"

#include "platform/gdiplus/gif_writer.h"
#include "platform/gdiplus/internals.h"

#include <QImageWriter>
#include <QSaveFile>

#include <algorithm>
#include <optional>
#include <string_view>

namespace SystemApi {
namespace {

constexpr int DefaultQuality = 75;

// A quality of -1 leaves the choice to Qt's handler for the format.
bool WriteThroughQt(const char* format, const QImage& picture, QIODevice& file, int quality = -1)
{
    QImageWriter writer(&file, format);
    writer.setQuality(quality);
    return writer.write(picture);
}

struct Encoder {
    GUID Clsid;
    std::u16string_view MimeType;
    // All rows share one signature, so the encoders that have no use for the quality ignore it.
    bool (*Write)(const QImage& picture, QIODevice& file, int quality);
};

constexpr std::array<Encoder, 4> Encoders{{
    {{0x7A1E0001, 0x3C5D4E8F, 0x9B21D640, 0x58C7A3F2},
     u"image/bmp",
     [](const QImage& picture, QIODevice& file, int) {
         return WriteThroughQt("bmp", picture, file);
     }},
    {{0x7A1E0002, 0x3C5D4E8F, 0x9B21D640, 0x58C7A3F2},
     u"image/jpeg",
     [](const QImage& picture, QIODevice& file, int quality) {
         return WriteThroughQt("jpeg", picture, file, quality);
     }},
    {{0x7A1E0003, 0x3C5D4E8F, 0x9B21D640, 0x58C7A3F2},
     u"image/gif",
     [](const QImage& picture, QIODevice& file, int) { return WriteGif(picture, file); }},
    {{0x7A1E0004, 0x3C5D4E8F, 0x9B21D640, 0x58C7A3F2},
     u"image/png",
     [](const QImage& picture, QIODevice& file, int) {
         return WriteThroughQt("png", picture, file);
     }},
}};

// The texts take 82 bytes in all: 9 characters each for bmp, gif and png and 10 for jpeg, every
// one with a terminator, at 2 bytes a character.
constexpr std::uint32_t ListSize()
{
    std::size_t size = 0;
    for (const Encoder& encoder : Encoders) {
        size += sizeof(ImageCodecInfo) + (encoder.MimeType.size() + 1) * sizeof(char16_t);
    }
    return size;
}

/// Nothing if the parameters are malformed.
std::optional<int> QualityOf(const EncoderParameters* parameters)
{
    if (!parameters) {
        return DefaultQuality;
    }
    const EncoderParameter& parameter = parameters->Parameter;
    // The type is tested before Value is read, since the untyped pointer is then taken to lead to
    // 32 bits.
    if (parameters->Count != 1 || parameter.Guid != EncoderQuality ||
        parameter.NumberOfValues != 1 || parameter.Type != EncoderParameterValueTypeLong ||
        !parameter.Value) {
        return std::nullopt;
    }
    const int quality = *static_cast<const std::int32_t*>(parameter.Value);
    // A value out of range is refused, not clamped: 101 fails the save, even for a format that
    // ignores the quality.
    return quality >= 0 && quality <= 100 ? std::optional(quality) : std::nullopt;
}

} // namespace

Status GdipGetImageEncodersSize(std::uint32_t* count, std::uint32_t* size)
{
    if (const Status status = Availability(GdiplusVersion::V10); status != Status::Ok) {
        return status;
    }
    *count = Encoders.size();
    *size = ListSize();
    return Status::Ok;
}

Status GdipGetImageEncoders(std::uint32_t count, std::uint32_t size, ImageCodecInfo* encoders)
{
    if (const Status status = Availability(GdiplusVersion::V10); status != Status::Ok) {
        return status;
    }
    if (count != Encoders.size() || size != ListSize() || !encoders) {
        return Status::InvalidParameter;
    }
    // The texts begin right behind the last record. This has to be worked out before the loop
    // moves `encoders`.
    auto* text = reinterpret_cast<char16_t*>(encoders + count);
    for (const Encoder& encoder : Encoders) {
        *encoders++ = {encoder.Clsid, text};
        // The record just stored points to where this text starts. The view's length leaves out
        // the terminator, so that is added separately.
        text = std::ranges::copy(encoder.MimeType, text).out;
        *text++ = u'\0';
    }
    return Status::Ok;
}

Status GdipSaveImageToFile(GpBitmap* bitmap, const char16_t* fileName, const GUID* encoder,
                           const EncoderParameters* parameters)
{
    if (const Status status = Availability(GdiplusVersion::V10); status != Status::Ok) {
        return status;
    }
    const std::optional<int> quality = QualityOf(parameters);
    if (!bitmap || !fileName || !encoder || !quality) {
        return Status::InvalidParameter;
    }
    const auto* chosen = std::ranges::find(Encoders, *encoder, &Encoder::Clsid);
    if (chosen == Encoders.end()) {
        return Status::UnknownImageFormat;
    }

    // commit() does not notice when the last, buffered bytes fail to reach the disk; flush() does.
    QSaveFile file(QString::fromUtf16(fileName));
    // The first step that fails skips the rest, and without commit() QSaveFile discards its
    // temporary file and leaves the target alone. A picture too large for GIF also ends as
    // WriteFailed.
    const bool saved = file.open(QIODevice::WriteOnly) &&
                       chosen->Write(bitmap->Image, file, *quality) && file.flush() &&
                       file.commit();
    return saved ? Status::Ok : Status::WriteFailed;
}

} // namespace SystemApi
