#pragma once

#include "platform/forms/picture.h"

#include <QString>

namespace Forms {

/// Thrown for a picture that cannot be had.
struct PictureError {
    QString Reason; ///< For the user.
};

/// Reads a BMP, JPEG or GIF file, an icon or a metafile, going by its content and not its name.
/// Transparency is laid over white. Throws PictureError or std::bad_alloc.
IPictureDisp LoadPicture(const QString& fileName);

} // namespace Forms
