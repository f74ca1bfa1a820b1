#pragma once

#include "platform/forms/picture_loader.h"
#include "platform/gdi/objects.h"

#include <QIODevice>

// What files, the clipboard and metafiles share on the way from outside bytes to a picture.
// All of it throws PictureError or std::bad_alloc.
namespace Forms {

inline constexpr std::int64_t MostPixels = 1 << 28;
inline constexpr int LongestSide = 1 << 17;

[[noreturn]] void ThrowDamaged();

/// Refuses a size that is empty or beyond the limits.
void CheckSize(QSize size, std::int64_t mostPixels = MostPixels);

/// The size that Decode would go by, or an empty one. Leaves the source at its start.
QSize SizeToDecode(QIODevice& source, const char* format);

/// Decodes the first image with Qt's decoder of that name and no other, having checked its size.
QImage Decode(QIODevice& source, const char* format);

/// Decodes the largest image of an icon file.
QImage DecodeIcon(QIODevice& source);

/// A picture of the image laid over white.
IPictureDisp MakePicture(SystemApi::GdiObject::Kind kind, QImage image);

} // namespace Forms
