#pragma once

#include <string_view>

namespace SystemApi {

struct Module;
using HMODULE = Module*;
using FARPROC = void (*)();

/// Takes a reference to the library of that name. Null if there is none.
HMODULE LoadLibraryA(std::string_view name);

/// Finds one of the functions that only some versions of a library have. Null if this version
/// lacks it, or if no reference to the library is held.
FARPROC GetProcAddress(HMODULE library, std::string_view name);

/// Drops a reference that LoadLibraryA took. Does nothing for null.
void FreeLibrary(HMODULE library);

} // namespace SystemApi
