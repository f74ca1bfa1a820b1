#pragma once

#include "platform/gdiplus/startup.h"

#include <QImage>

// For the platform layer's own use.
namespace SystemApi {

struct GpBitmap {
    /// Format_ARGB32 over the caller's memory, Format_RGB32 when made from a GDI bitmap, and
    /// Format_Indexed8 once that is converted.
    QImage Image;
};

enum class GdiplusVersion { V10, V11 };

/// Ok if a function of that version may run now; otherwise the status with which it must fail.
Status Availability(GdiplusVersion needed);

} // namespace SystemApi
