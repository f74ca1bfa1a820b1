#pragma once

#include "platform/forms/picture.h"
#include "platform/gdi/gdi.h"
#include "platform/pixels/buffer.h"

#include <cstdint>

namespace Filter {

/// Makes `picture` the pixel surface: sets the sizes, fills `pixels` and lays GdipBitmap over them.
/// A picture without a bitmap leaves the surface empty. If there is no memory for the pixels, the
/// surface is as it was.
void LoadSurface(const Forms::IPictureDisp& picture, Pixels::Buffer<std::uint8_t>& pixels);

} // namespace Filter

namespace Utility {

/// Paints the surface, unscaled and opaque, at the top-left corner of `hdc`.
void DrawSurface(SystemApi::HDC hdc, const Pixels::Buffer<std::uint8_t>& pixels);

} // namespace Utility
