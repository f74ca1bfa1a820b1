#include "platform/forms/decoding.h"

#include <QImageReader>

using namespace Pixels;
using SystemApi::Allocated;

namespace Forms {
namespace {

/// Qt's own guard, which also covers images that a decoder finds inside another.
void LimitDecoders(std::int64_t mostPixels)
{
    QImageReader::setAllocationLimit(static_cast<int>(mostPixels * BytesPerPixel >> 20) + 1);
}

Pixel OverWhite(Pixel pixel)
{
    const int alpha = qAlpha(pixel);
    const auto blend = [=](int value) { return 255 - ((255 - value) * alpha + 127) / 255; };
    return FourthByte | Colour(blend(Red(pixel)), blend(Green(pixel)), blend(Blue(pixel)));
}

} // namespace

void ThrowDamaged()
{
    throw PictureError{"图像数据已损坏或不完整。"};
}

void CheckSize(QSize size, std::int64_t mostPixels)
{
    if (size.isEmpty()) {
        ThrowDamaged();
    }
    if (std::max(size.width(), size.height()) > LongestSide ||
        std::int64_t{size.width()} * size.height() > mostPixels) {
        throw PictureError{QString("图像太大（%1 × %2）。每边最多 %3 像素，总共最多 %4 像素。")
                               .arg(size.width())
                               .arg(size.height())
                               .arg(LongestSide)
                               .arg(mostPixels)};
    }
}

QImage Decode(QIODevice& source, const char* format, std::int64_t mostPixels)
{
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    CheckSize(reader.size(), mostPixels);
    LimitDecoders(mostPixels);

    // A decoder uses the image that it is handed, if it fits. Making it here tells a lack of memory
    // from a damaged file, and keeps stale memory out of the rows that a short file never reaches.
    QImage image;
    if (reader.imageFormat() != QImage::Format_Invalid) {
        image = Allocated(QImage(reader.size(), reader.imageFormat()));
        image.fill(0);
    }
    if (!reader.read(&image)) {
        ThrowDamaged();
    }
    CheckSize(image.size(), mostPixels);
    return image;
}

QImage DecodeIcon(QIODevice& source)
{
    constexpr int mostPixels = 1024 * 1024;
    QImageReader reader(&source, "ico");
    reader.setAutoDetectImageFormat(false);
    LimitDecoders(mostPixels);

    int largest = 0;
    int largestWidth = 0;
    for (int index = 0; index < reader.imageCount() && reader.jumpToImage(index); ++index) {
        if (const int width = reader.size().width(); width >= largestWidth) {
            largest = index;
            largestWidth = width;
        }
    }
    reader.jumpToImage(largest);
    QImage image = reader.read();
    CheckSize(image.size(), mostPixels);
    return image;
}

IPictureDisp MakePicture(SystemApi::GdiObject::Kind kind, QImage image)
{
    const bool transparent = image.hasAlphaChannel();
    image = Allocated(std::move(image).convertToFormat(transparent ? QImage::Format_ARGB32
                                                                   : QImage::Format_RGB32));
    if (!image.isDetached()) {
        image = Allocated(image.copy());
    }
    for (Pixel& pixel : SystemApi::RasterOf(image).All()) {
        pixel = transparent ? OverWhite(pixel) : pixel | FourthByte;
    }
    image.reinterpretAsFormat(QImage::Format_RGB32);
    return IPictureDisp(
        std::make_shared<SystemApi::GdiObject>(SystemApi::GdiObject{kind, std::move(image)}));
}

} // namespace Forms
