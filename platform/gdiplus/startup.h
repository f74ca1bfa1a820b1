#pragma once

#include <cstdint>

namespace SystemApi {

/// How a GDI+ call ended. Running out of memory is no status: it throws std::bad_alloc.
enum class Status {
    Ok,
    InvalidParameter,
    NotImplemented,
    UnknownImageFormat,
    WriteFailed,
    GdiplusNotInitialized,
    UnsupportedGdiplusVersion,
};

struct GdiplusStartupInput {
    std::uint32_t GdiplusVersion;
};

struct GdiplusStartupOutput;

/// Starts GDI+ and stores the token that shuts it down. The version must be 1 and `output` null.
Status GdiplusStartup(std::uint32_t* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output);

/// Does nothing for a token that is not a running one.
void GdiplusShutdown(std::uint32_t token);

} // namespace SystemApi
