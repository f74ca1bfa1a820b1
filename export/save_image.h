#pragma once

#include "platform/forms/picture.h"

#include <cstdint>
#include <string>

namespace Utility {

/// The format numbers of SaveImage, which are also the positions in the save dialog's list.
enum ImageFormat : std::int32_t { FormatBmp = 1, FormatJpeg, FormatPng, FormatGif };

/// Writes `picture` in `format`, whatever the name's extension. `quality`, limited to 0..100, is
/// for JPEG alone. Shows nothing, and returns whether the file was written; if not, a file of that
/// name is as it was.
bool SaveImage(const Forms::IPictureDisp& picture, const std::u16string& fileName,
               std::int32_t format, std::int32_t quality);

} // namespace Utility
