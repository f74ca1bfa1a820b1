#pragma once

#include "platform/system/text.h"

#include <string>
#include <string_view>

namespace Utility {

/// Finds the first encoder of that MIME type, in any letter case. Stores its `clsid` and returns
/// its position in the list, counted from 1. Returns -1, with `clsid` untouched, if there is none.
int GetEncoderClsid(std::u16string_view mimeType, SystemApi::GUID& clsid);

/// A copy of the zero-terminated text at `address`, which may be null.
std::u16string PtrToString(const char16_t* address);

} // namespace Utility
