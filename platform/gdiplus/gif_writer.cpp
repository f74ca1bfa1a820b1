/*
 * Encodes a picture as a GIF of one frame through giflib, which hands its bytes to a QIODevice.
 * WriteGif checks the size and reduces the picture to Format_Indexed8 if need be; WriteIndexed
 * then sends the colour table and the rows.
 */
#include "platform/gdiplus/gif_writer.h"

#include "platform/gdiplus/colour_reduction.h"

#include <gif_lib.h>

#include <array>

namespace SystemApi {
namespace {

constexpr int LongestSide = 65535;
constexpr int MostColours = 256;

// giflib treats a count other than the one it asked for, such as the -1 of a failed write(), as an
// error.
int WriteBytes(GifFileType* gif, const GifByteType* bytes, int count)
{
    return static_cast<int>(
        static_cast<QIODevice*>(gif->UserData)->write(reinterpret_cast<const char*>(bytes), count));
}

bool WriteIndexed(const QImage& picture, QIODevice& file)
{
    std::array<GifColorType, MostColours> colours{};
    for (int index = 0; index < picture.colorCount(); ++index) {
        const QRgb colour = picture.color(index);
        colours[index] = {GifByteType(qRed(colour)), GifByteType(qGreen(colour)),
                          GifByteType(qBlue(colour))};
    }
    // The table's length must be a power of two: 5 colours give 3 bits and 8 entries, the last
    // three black from the zeroed array.
    const int bits = GifBitSize(picture.colorCount());
    const ColorMapObject colourMap{1 << bits, bits, false, colours.data()};
    std::vector<GifPixelType> row(picture.width());

    GifFileType* gif = EGifOpen(&file, WriteBytes, nullptr);
    if (!gif) {
        return false;
    }
    bool written =
        EGifPutScreenDesc(gif, picture.width(), picture.height(), 8, 0, &colourMap) == GIF_OK &&
        EGifPutImageDesc(gif, 0, 0, picture.width(), picture.height(), false, nullptr) == GIF_OK;
    for (int y = 0; written && y < picture.height(); ++y) {
        // giflib writes to the row that it is handed.
        std::copy_n(picture.constScanLine(y), row.size(), row.begin());
        written = EGifPutLine(gif, row.data(), picture.width()) == GIF_OK;
    }
    // Closing stands first so that it also runs, and releases `gif`, after a failed row.
    return EGifCloseFile(gif, nullptr) == GIF_OK && written;
}

} // namespace

bool WriteGif(const QImage& picture, QIODevice& file)
{
    if (picture.width() > LongestSide || picture.height() > LongestSide) {
        return false;
    }
    if (picture.format() == QImage::Format_Indexed8) {
        return WriteIndexed(picture, file);
    }
    return WriteIndexed(Dithered(picture, OptimalPalette(picture, MostColours)), file);
}

} // namespace SystemApi
