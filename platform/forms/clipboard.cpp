/*
 * Carries bitmaps between the desktop's clipboard and the program's pictures. Reading takes one of
 * two paths: an image that this program put there is used as it is, while another program's offer
 * is fetched as encoded bytes and goes through Decode, which checks its size. GetFormat only looks
 * at what is on offer, so GetData can still throw after it returned true.
 */
#include "platform/forms/clipboard.h"

#include "platform/forms/decoding.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Forms::Clipboard {
namespace {

/// The first format that another program offers the clipboard in, lossless ones first; or null.
const char* OfferedFormat(const QMimeData& contents)
{
    const QStringList offered = contents.formats();
    for (const char* format : {"png", "bmp", "jpeg", "gif"}) {
        if (offered.contains(QString("image/") + format)) {
            return format;
        }
    }
    return nullptr;
}

// QClipboard::image() would decode another program's bytes without a look at their size.
QImage ClipboardImage()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard->ownsClipboard() && clipboard->mimeData()->hasImage()) {
        return clipboard->image();
    }
    const QMimeData* contents = clipboard->mimeData();
    const char* format = contents ? OfferedFormat(*contents) : nullptr;
    // QBuffer reads from this array without a copy of its own, so the array has to outlive the
    // decoding.
    QByteArray bytes = format ? contents->data(QString("image/") + format) : QByteArray();
    QBuffer buffer(&bytes);
    // With no usable format, the caller gets the same PictureError as for damaged data.
    if (!format || !buffer.open(QIODevice::ReadOnly)) {
        ThrowDamaged();
    }
    return Decode(buffer, format);
}

} // namespace

bool GetFormat()
{
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* contents = clipboard->mimeData();
    return contents && (clipboard->ownsClipboard() ? contents->hasImage()
                                                   : OfferedFormat(*contents) != nullptr);
}

IPictureDisp GetData()
{
    return MakePicture(SystemApi::GdiObject::Kind::Bitmap, ClipboardImage());
}

void SetData(const IPictureDisp& picture)
{
    if (SystemApi::IsBitmap(picture.Handle())) {
        QGuiApplication::clipboard()->setImage(picture.Handle()->Appearance);
    }
}

} // namespace Forms::Clipboard
