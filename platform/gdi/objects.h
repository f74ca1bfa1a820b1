#pragma once

#include "platform/gdi/gdi.h"
#include "platform/pixels/pixels.h"

#include <QImage>

#include <new>

// What lies behind the handles. For the platform layer's own use.
namespace SystemApi {

struct GdiObject {
    enum class Kind { Bitmap, Icon, Metafile };

    Kind Is = Kind::Bitmap;
    QImage Appearance; ///< Always Format_RGB32, so its fourth byte is 255.
};

struct DeviceContext {
    QImage* Target = nullptr; ///< Null for the screen, which only serves as a reference.
};

inline bool IsBitmap(HGDIOBJ object)
{
    return object && object->Is == GdiObject::Kind::Bitmap;
}

/// Qt answers a lack of memory with a null image. This makes it the exception that it is elsewhere.
inline QImage Allocated(QImage image)
{
    if (image.isNull()) {
        throw std::bad_alloc();
    }
    return image;
}

/// The pixels of a 32-bit image, for writing. The image must not be shared.
inline Pixels::Raster RasterOf(QImage& image)
{
    return {reinterpret_cast<Pixels::Pixel*>(image.bits()), image.width(), image.height()};
}

/// The pixels of a 32-bit image, for reading.
inline std::span<const Pixels::Pixel> PixelsOf(const QImage& image)
{
    return {reinterpret_cast<const Pixels::Pixel*>(image.constBits()),
            static_cast<std::size_t>(image.sizeInBytes() / Pixels::BytesPerPixel)};
}

} // namespace SystemApi
