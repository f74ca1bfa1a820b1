#include "platform/forms/decoding.h"

#include <QImageReader>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <bit>
#include <climits>
#include <optional>

using namespace Pixels;
using SystemApi::Allocated;

namespace Forms {
namespace {

/// Qt's own guard, which also covers images that a decoder finds inside another.
void LimitDecoders(std::int64_t mostPixels)
{
    QImageReader::setAllocationLimit(static_cast<int>(mostPixels * BytesPerPixel >> 20) + 1);
}

/// The size that the header states. Qt keeps it back for a BMP or a GIF with too many pixels, which
/// would then be called damaged.
QSize DeclaredSize(QImageReader& reader)
{
    const QByteArray header = reader.device()->peek(26).leftJustified(26, '\0');
    const auto word = [&](int offset) {
        return qFromLittleEndian<std::uint16_t>(header.data() + offset);
    };
    const auto number = [&](int offset) {
        return qFromLittleEndian<std::int32_t>(header.data() + offset);
    };

    QSize size = reader.size();
    if (header.startsWith("GIF")) {
        size = size.expandedTo({word(6), word(8)});
    } else if (size.width() < 0 && header.startsWith("BM") && number(14) >= 40 &&
               number(14) <= 124) {
        size = {number(18), number(22)};
    }
    // A top-down bitmap states its height as negative.
    return {size.width(), size.height() == INT_MIN ? 0 : std::abs(size.height())};
}

/// A decoder uses the image that it is handed, if that has its format. Clearing it keeps stale
/// memory out of the rows that a short file never reaches. Decoders that name no format clear their
/// own.
QImage ReadOverZeros(QImageReader& reader, QSize size, QImage::Format format)
{
    QImage image;
    if (format != QImage::Format_Invalid) {
        image = Allocated(QImage(size, format));
        image.fill(0);
    }
    if (!reader.read(&image)) {
        // Qt fails alike for damage and for a lack of memory. This throws if it is the latter.
        if (image.isNull()) {
            Allocated(QImage(size, QImage::Format_RGB32));
        }
        ThrowDamaged();
    }
    return image;
}

/// The masks of blue, green, red and alpha, in the order of a pixel's bytes.
using Masks = std::array<std::uint32_t, BytesPerPixel>;

/// Nothing unless the source is a bitmap of 16 bits a pixel.
std::optional<Masks> SixteenBitMasks(QIODevice& source, QByteArrayView format)
{
    const int fileHeaderBytes = format == "bmp" ? 14 : 0;
    const QByteArray header = source.peek(70).mid(fileHeaderBytes).leftJustified(56, '\0');
    const auto number = [&](int offset) {
        return qFromLittleEndian<std::uint32_t>(header.data() + offset);
    };

    const std::uint32_t depth = number(number(0) < 40 ? 8 : 12) >> 16; // After the planes.
    if ((format != "bmp" && format != "dib") || depth != 16) {
        return {};
    }
    constexpr std::uint32_t bitFields = 3;
    return number(0) >= 40 && number(16) == bitFields
               ? Masks{number(48), number(44), number(40), number(52)}
               : Masks{0x001F, 0x03E0, 0x7C00, 0};
}

/// Qt only shifts a narrow channel up, so that five bits end at 248 and one bit of alpha at 128.
/// A channel that the file lacks is 0 or 255 throughout, and stays so whatever its mask.
void StretchToFullScale(QImage& image, const Masks& masks)
{
    std::array<std::array<std::uint8_t, 256>, BytesPerPixel> stretched{};
    for (int channel = 0; channel < BytesPerPixel; ++channel) {
        const int bits = std::clamp(std::popcount(masks[channel]), 1, 8);
        for (int value = 0; value < 256; ++value) {
            stretched[channel][value] = qRound((value >> (8 - bits)) * 255.0 / ((1 << bits) - 1));
        }
    }
    const std::span bytes(image.bits(), image.sizeInBytes());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = stretched[i % BytesPerPixel][bytes[i]];
    }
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

QSize SizeToDecode(QIODevice& source, const char* format)
{
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = DeclaredSize(reader);
    source.reset();
    return size.isEmpty() ? QSize(0, 0) : size;
}

QImage Decode(QIODevice& source, const char* format)
{
    const std::optional<Masks> masks = SixteenBitMasks(source, format);
    QImageReader reader(&source, format);
    reader.setAutoDetectImageFormat(false);
    const QSize size = DeclaredSize(reader);
    CheckSize(size);
    LimitDecoders(MostPixels);

    // The BMP decoder may choose another format than it named, and with it memory of its own.
    const QImage::Format named = reader.imageFormat();
    QImage image = ReadOverZeros(reader, size, named);
    if (const QImage::Format chosen = image.format();
        named != QImage::Format_Invalid && chosen != named) {
        image = {};
        source.reset();
        reader.setDevice(&source);
        image = ReadOverZeros(reader, size, chosen);
    }
    CheckSize(image.size());
    if (masks) {
        StretchToFullScale(image, *masks);
    }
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

    // A fresh image leaves behind what Qt knows besides the pixels: a colour profile and comments,
    // which would end up in saved files, and a scale taken from a name such as "rose@2x.jpg".
    QImage plain = Allocated(QImage(image.size(), QImage::Format_RGB32));
    std::ranges::transform(
        SystemApi::PixelsOf(image), SystemApi::RasterOf(plain).First,
        [=](Pixel pixel) { return transparent ? OverWhite(pixel) : pixel | FourthByte; });
    return IPictureDisp(
        std::make_shared<SystemApi::GdiObject>(SystemApi::GdiObject{kind, std::move(plain)}));
}

} // namespace Forms
