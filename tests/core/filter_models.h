/*
 * Declares pure functions that take a picture and return a filtered copy, leaving the global
 * surface alone, so that a test can set them beside the real filters with the same arguments.
 */
#pragma once

#include "filters/filters.h"
#include "tests/support/pictures.h"

/// Each filter, written the slow and plain way.
namespace Model {

using Testing::Picture;

Picture Invert(const Picture& in);
Picture Desaturate(const Picture& in);
Picture Grayscale(const Picture& in);
Picture BoxBlur(const Picture& in, int radius);
Picture ZoomBlur(const Picture& in, int samples, int amount, int centreX, int centreY);
Picture RobertsEdge(const Picture& in);
Picture FindEdges(const Picture& in);
Picture Mosaic(const Picture& in, int size);
Picture Convolve(const Picture& in, const Filter::Kernel& kernel, int offset, int divisor);

} // namespace Model
