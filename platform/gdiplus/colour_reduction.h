#pragma once

#include "platform/pixels/pixels.h"

#include <QImage>

#include <vector>

namespace SystemApi {

/// At most `size` opaque colours, fitted to a Format_RGB32 picture. If the picture has no more
/// colours than that, they are exactly its own.
std::vector<Pixels::Pixel> OptimalPalette(const QImage& picture, int size);

/// A Format_RGB32 picture as Format_Indexed8 with the given 1 to 256 colours, by Floyd-Steinberg
/// error diffusion. A picture that has only those colours comes through unchanged.
QImage Dithered(const QImage& picture, std::span<const Pixels::Pixel> palette);

} // namespace SystemApi
