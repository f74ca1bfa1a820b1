#pragma once

#include "platform/gdiplus/bitmap.h"
#include "platform/system/text.h"

namespace SystemApi {

struct ImageCodecInfo {
    GUID Clsid;
    const char16_t* MimeType; ///< Points into the buffer that holds the list.
};

inline constexpr GUID EncoderQuality{0x1D5BE4B5, 0xFA4A452D, 0x9CDD5DB3, 0x5105E7EB};
inline constexpr std::uint32_t EncoderParameterValueTypeLong = 4;

/// The one parameter on offer is EncoderQuality: a single long, from 0 to 100, for JPEG.
struct EncoderParameter {
    GUID Guid;
    std::uint32_t NumberOfValues;
    std::uint32_t Type;
    const void* Value;
};

struct EncoderParameters {
    std::uint32_t Count;
    EncoderParameter Parameter;
};

/// Stores the number of encoders, and how many bytes their list takes.
Status GdipGetImageEncodersSize(std::uint32_t* count, std::uint32_t* size);

/// Fills a buffer of exactly that size with one record per encoder, followed by their texts.
Status GdipGetImageEncoders(std::uint32_t count, std::uint32_t size, ImageCodecInfo* encoders);

/// Writes beside `fileName`, and takes its place only when the whole file is written. After a
/// failure the folder is as it was. `parameters` may be null.
Status GdipSaveImageToFile(GpBitmap* bitmap, const char16_t* fileName, const GUID* encoder,
                           const EncoderParameters* parameters);

} // namespace SystemApi
