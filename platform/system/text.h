#pragma once

#include <array>
#include <cstdint>

namespace SystemApi {

/// A 128-bit identifier: its 32 hexadecimal digits in reading order, eight to a word.
using GUID = std::array<std::uint32_t, 4>;

/// Reads "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}", in either letter case. Any other text gives
/// false and leaves `guid` alone.
bool CLSIDFromString(const char16_t* text, GUID* guid);

/// The number of UTF-16 units before the terminating zero; 0 for null.
int lstrlenW(const char16_t* text);

} // namespace SystemApi
