/*
 * Turns a file into a picture by matching its first bytes against a table, whose entries also name
 * the kind of the result and the function that decodes it. LoadPicture turns away whatever is not
 * a regular file before opening it, and the first entry that matches decides.
 */
#include "platform/forms/picture_loader.h"

#include "platform/forms/decoding.h"
#include "platform/forms/metafile/metafile.h"

#include <QFile>
#include <QFileInfo>

#include <array>
#include <string_view>

using namespace std::string_view_literals;
using Kind = SystemApi::GdiObject::Kind;

namespace Forms {
namespace {

struct Format {
    std::size_t SignatureOffset;
    std::string_view Signature;
    Kind Gives;
    QImage (*Read)(QIODevice& file);
};

// The sv suffix keeps the null bytes in a signature, where a plain C string would end.
constexpr std::array<Format, 8> Formats{{
    {0, "BM"sv, Kind::Bitmap, [](QIODevice& file) { return Decode(file, "bmp"); }},
    {0, "\xFF\xD8\xFF"sv, Kind::Bitmap, [](QIODevice& file) { return Decode(file, "jpeg"); }},
    {0, "GIF8"sv, Kind::Bitmap, [](QIODevice& file) { return Decode(file, "gif"); }},
    {0, "\0\0\1\0"sv, Kind::Icon, DecodeIcon},
    {40, " EMF"sv, Kind::Metafile, Metafile::PlayEmf},
    {0, "\xD7\xCD\xC6\x9A"sv, Kind::Metafile, Metafile::PlayWmf},
    {0, "\1\0\x09\0"sv, Kind::Metafile, Metafile::PlayWmf},
    {0, "\2\0\x09\0"sv, Kind::Metafile, Metafile::PlayWmf},
}};

} // namespace

IPictureDisp LoadPicture(const QString& fileName)
{
    // Opening a pipe or a device could wait for ever.
    if (const QFileInfo info(fileName); !info.isFile()) {
        throw PictureError{info.exists() ? "这不是一个普通文件。" : "文件不存在。"};
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        throw PictureError{"无法读取文件，请检查访问权限。"};
    }

    // Peeking leaves the file at its start for the decoder. The farthest signature ends at byte 40
    // + 4 = 44.
    const std::string start = file.peek(64).toStdString();
    for (const Format& format : Formats) {
        // For a file shorter than the offset, find reports no match instead of throwing.
        if (start.find(format.Signature, format.SignatureOffset) == format.SignatureOffset) {
            return MakePicture(format.Gives, format.Read(file));
        }
    }
    throw PictureError{"这不是 BMP、JPEG、GIF、图标或图元文件。"};
}

} // namespace Forms
