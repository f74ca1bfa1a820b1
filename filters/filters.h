#pragma once

#include "platform/gdi/gdi.h"

#include <array>
#include <cstdint>

/// The program's own filters. Each changes the pixel surface in place, computes every result from
/// unfiltered pixels alone, and leaves the fourth byte as it is. Each takes all its scratch memory
/// before its first write, so the surface is unchanged when std::bad_alloc is thrown.
namespace Filter {

/// Each channel becomes 255 minus its value.
void Invert();

/// Each channel becomes the middle between the pixel's largest and smallest channel, rounded down.
void Desaturate();

/// Each channel becomes the pixel's BT.601 luma, rounded down.
void Grayscale();

/// The number of distinct colours. Changes nothing.
std::int32_t CountColors();

/// The truncated mean of the 2r x 2r pixels from (x - r + 1, y - r + 1) to (x + r, y + r), without
/// row 0, column 0 and all beyond the edges. Limits the caller's `radius` to 1..200. A picture one
/// pixel wide or high stays as it is.
void BoxBlur(std::int32_t& radius);

/// The truncated mean of `sampleCount` samples on the way from the pixel to the centre, each about
/// `amount` / 16384 of the remaining way closer. The count is limited to 255, the amount to
/// 0..16384 and the centre to the picture. With a count below 1 nothing changes.
void ZoomBlur(const std::int32_t& sampleCount, std::int32_t amount, std::int32_t centreX,
              std::int32_t centreY);

/// The sum of the two absolute diagonal differences, up to 255: bright edges on black.
void RobertsEdge();

/// 255 minus the length of the Sobel gradient, down to 0: dark edges on white.
void FindEdges();

/// Tiles of one colour each: the truncated mean of the tile, the row below it and the column to its
/// right. With a size below 1 nothing changes.
void Mosaic(std::int32_t cellSize);

/// Intersects two rectangles whose bounds are all inclusive. If they do not meet, the result is
/// false and `destination` all zero. `destination` may be `a` or `b`.
bool ClipRect(SystemApi::RECT& destination, const SystemApi::RECT& a, const SystemApi::RECT& b);

/// Five rows of five coefficients, from the top left.
using Kernel = std::array<std::int32_t, 25>;

/// The weighted sum of the 5 x 5 neighbourhood, which is black beyond the edges, divided by
/// `divisor` toward zero, plus `offset`, limited to 0..255. With a divisor of 0, or a kernel whose
/// sum might not fit 32 bits, nothing changes.
void Convolve(const Kernel& kernel, std::int32_t offset, std::int32_t divisor);

} // namespace Filter
