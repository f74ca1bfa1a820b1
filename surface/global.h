#pragma once

#include "platform/gdiplus/bitmap.h"
#include "platform/pixels/buffer.h"
#include "platform/pixels/pixels.h"

#include <cstdint>
#include <string>

/// The state that the whole program shares. It is all used on the one user-interface thread.
namespace Global {

// The pixel surface. Only LoadSurface sets its sizes and gives it memory. All other code changes
// the bytes in place, because GdipBitmap points into them.
inline std::int32_t ImageWidth = 0;
inline std::int32_t ImageHeight = 0;
inline std::int32_t ImageStride = 0; ///< Bytes per row: always ImageWidth * 4.
inline Pixels::Buffer<std::uint8_t>
    ImageData; ///< Rows from the top; blue, green, red, fourth byte.
inline SystemApi::GpBitmap* GdipBitmap = nullptr;

/// The surface as whole pixels.
inline Pixels::Raster Surface()
{
    return {reinterpret_cast<Pixels::Pixel*>(ImageData.data()), ImageWidth, ImageHeight};
}

inline std::uint32_t GdipToken = 0;
inline bool GdipEffectsAvailable = false;

/// The performance counter's counts per second. 0 until GetTickTime first asks for it, and
/// negative on a machine without that counter.
inline std::int64_t TimerFrequency = 0;

/// Which row of FilterSetupTable the filter dialog sets up and runs.
inline std::string FilterName;

} // namespace Global
