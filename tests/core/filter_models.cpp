/*
 * Computes filter results straight from their definitions, pixel by pixel, as a yardstick for the
 * real filters. Neighbourhood filters read through Nearest or Mean, or test the bounds themselves,
 * and so differ in how they treat the picture's edges. The input is never modified, so no result
 * feeds back into a later sum. Arguments are used as given: a size, sample count or divisor of
 * zero must be kept out by the caller.
 */
#include "tests/core/filter_models.h"

#include <algorithm>
#include <cmath>

using Testing::MapChannels;

namespace Model {
namespace {

int Nearest(const Picture& in, int x, int y, int channel)
{
    return in.Channel(std::clamp(x, 0, in.Width - 1), std::clamp(y, 0, in.Height - 1), channel);
}

/// The bounds are inclusive, and cut off at the picture's edges.
int Mean(const Picture& in, int left, int top, int right, int bottom, int channel)
{
    std::int64_t sum = 0;
    int count = 0;
    // Left and top are not clamped, so they must lie inside the picture; an empty window would
    // divide by zero.
    for (int y = top; y <= std::min(bottom, in.Height - 1); ++y) {
        for (int x = left; x <= std::min(right, in.Width - 1); ++x) {
            sum += in.Channel(x, y, channel);
            ++count;
        }
    }
    return static_cast<int>(sum / count);
}

} // namespace

Picture Invert(const Picture& in)
{
    return MapChannels(in, [&](int x, int y, int c) { return 255 - in.Channel(x, y, c); });
}

Picture Desaturate(const Picture& in)
{
    return MapChannels(in, [&](int x, int y, int) {
        const auto [least, most] =
            std::minmax({in.Channel(x, y, 0), in.Channel(x, y, 1), in.Channel(x, y, 2)});
        return (least + most) / 2;
    });
}

Picture Grayscale(const Picture& in)
{
    return MapChannels(in, [&](int x, int y, int) {
        // Channel 0 is blue and channel 2 red. The weights add up to 65536, so white stays 255;
        // pure red gives 19595 * 255 >> 16 = 76.
        return (7471 * in.Channel(x, y, 0) + 38470 * in.Channel(x, y, 1) +
                19595 * in.Channel(x, y, 2)) >>
               16;
    });
}

Picture BoxBlur(const Picture& in, int radius)
{
    // The window below starts at column and row 1 or later, so a picture one pixel wide or high
    // would leave it empty.
    if (in.Width < 2 || in.Height < 2) {
        return in;
    }
    return MapChannels(in, [&](int x, int y, int c) {
        // The window spans 2 * radius pixels, not one more. With radius 1, the middle of a 3 x 3
        // picture averages columns and rows 1 to 2, and the top left corner takes pixel (1, 1)
        // alone.
        return Mean(in, std::max(x - radius, 0) + 1, std::max(y - radius, 0) + 1, x + radius,
                    y + radius, c);
    });
}

Picture ZoomBlur(const Picture& in, int samples, int amount, int centreX, int centreY)
{
    constexpr std::int64_t one = 65536;
    return MapChannels(in, [&](int x, int y, int c) {
        std::int64_t dx = (x - centreX) * one;
        std::int64_t dy = (y - centreY) * one;
        int sum = 0;
        for (int sample = 0; sample < samples; ++sample) {
            // The divisions round toward zero. With amount 1, one pixel right of the centre, dx
            // goes from 65536 to 65532 and the sample drops to the centre's column; one pixel left
            // of it, -65532 still lands on the starting column.
            dx -= dx / 16 * amount / 1024;
            dy -= dy / 16 * amount / 1024;
            sum += in.Channel((dx + centreX * one) / one, (dy + centreY * one) / one, c);
        }
        return sum / samples;
    });
}

Picture RobertsEdge(const Picture& in)
{
    return MapChannels(in, [&](int x, int y, int c) {
        const auto at = [&](int dx, int dy) { return Nearest(in, x + dx, y + dy, c); };
        return std::min(std::abs(at(0, 0) - at(1, 1)) + std::abs(at(1, 0) - at(0, 1)), 255);
    });
}

Picture FindEdges(const Picture& in)
{
    return MapChannels(in, [&](int x, int y, int c) {
        int gx = 0;
        int gy = 0;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                gx += dx * (2 - std::abs(dy)) * Nearest(in, x + dx, y + dy, c);
                gy += dy * (2 - std::abs(dx)) * Nearest(in, x + dx, y + dy, c);
            }
        }
        return std::max(255 - std::lround(std::hypot(gx, gy)), 0L);
    });
}

Picture Mosaic(const Picture& in, int size)
{
    Picture out = in;
    std::vector<bool> visited(in.Data.size());
    for (int start = 0; start < std::ssize(visited); ++start) {
        if (visited[start]) {
            continue;
        }
        const int left = start % in.Width / size * size;
        const int top = start / in.Width / size * size;
        // The bounds are inclusive, so a tile shares its last column and row with the next tile,
        // which overwrites them. The mean comes from the input, not from tiles already written:
        // with size 2, the row 0, 10, 20, 30, 255 becomes 10, 10, 101, 101, 101.
        const auto mean = [&](int c) { return Mean(in, left, top, left + size, top + size, c); };
        const Pixels::Pixel colour = Pixels::Colour(mean(2), mean(1), mean(0));
        for (int y = top; y <= std::min(top + size, in.Height - 1); ++y) {
            for (int x = left; x <= std::min(left + size, in.Width - 1); ++x) {
                out.At(x, y) = (in.At(x, y) & 0xFF000000) | colour;
                visited[y * in.Width + x] = true;
            }
        }
    }
    return out;
}

Picture Convolve(const Picture& in, const Filter::Kernel& kernel, int offset, int divisor)
{
    return MapChannels(in, [&](int x, int y, int c) {
        std::int64_t sum = 0;
        for (int i = 0; i < 25; ++i) {
            const int column = x + i % 5 - 2;
            const int row = y + i / 5 - 2;
            // Pixels outside count as black while the divisor stays the same, so an averaging
            // kernel darkens the borders.
            if (column >= 0 && column < in.Width && row >= 0 && row < in.Height) {
                sum += std::int64_t{kernel[i]} * in.Channel(column, row, c);
            }
        }
        return std::clamp<std::int64_t>(sum / divisor + offset, 0, 255);
    });
}

} // namespace Model
