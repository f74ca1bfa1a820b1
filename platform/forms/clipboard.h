#pragma once

#include "platform/forms/picture.h"

/// The desktop's clipboard, in its bitmap format.
namespace Forms::Clipboard {

/// Whether the clipboard holds a bitmap.
bool GetFormat();

/// The clipboard's bitmap, laid over white. Throws PictureError or std::bad_alloc.
IPictureDisp GetData();

/// Replaces all that the clipboard holds by the picture's bitmap. Does nothing if it has none.
void SetData(const IPictureDisp& picture);

} // namespace Forms::Clipboard
