#include "platform/gdi/objects.h"
#include "platform/gdiplus/colour_reduction.h"
#include "platform/gdiplus/nearest_colour.h"

#include <algorithm>
#include <array>

namespace SystemApi {
namespace {

using namespace Pixels;

/// What a pixel is owed by its neighbours in red, green and blue, in sixteenths of a step.
using Debt = std::array<int, 3>;

/// Where the palette has nothing on the far side of a colour, no neighbour can repay the error,
/// and unchecked it would grow into a smear.
constexpr int LargestError = 16;

Pixel Repaid(Pixel pixel, const Debt& debt)
{
    const auto channel = [](int value, int owed) {
        return std::clamp(value + ((owed + 8) >> 4), 0, 255);
    };
    return Colour(channel(Red(pixel), debt[0]), channel(Green(pixel), debt[1]),
                  channel(Blue(pixel), debt[2]));
}

} // namespace

QImage Dithered(const QImage& picture, std::span<const Pixel> palette)
{
    const int width = picture.width();
    QImage indexed = Allocated(QImage(picture.size(), QImage::Format_Indexed8));
    indexed.setColorTable({palette.begin(), palette.end()});
    NearestColour nearest(palette);

    // Column x has the entry x + 1, so that there is a spare one beyond either edge.
    std::vector<Debt> thisRow(width + 2);
    std::vector<Debt> nextRow(width + 2);

    for (int y = 0; y < picture.height(); ++y) {
        const Pixel* pixels = &PixelsOf(picture)[std::ptrdiff_t{y} * width];
        std::uint8_t* indices = indexed.scanLine(y);

        // Alternate rows run in opposite directions, so that the error does not drift to one side.
        const int step = y % 2 == 0 ? 1 : -1;
        for (int x = step > 0 ? 0 : width - 1; x >= 0 && x < width; x += step) {
            const Pixel wanted = Repaid(pixels[x], thisRow[x + 1]);
            indices[x] = nearest.IndexOf(wanted);
            const Pixel got = palette[indices[x]];

            const std::array errors{Red(wanted) - Red(got), Green(wanted) - Green(got),
                                    Blue(wanted) - Blue(got)};
            for (int channel = 0; channel < 3; ++channel) {
                const int error = std::clamp(errors[channel], -LargestError, LargestError);
                thisRow[x + 1 + step][channel] += 7 * error;
                nextRow[x + 1 - step][channel] += 3 * error;
                nextRow[x + 1][channel] += 5 * error;
                nextRow[x + 1 + step][channel] += error;
            }
        }
        std::swap(thisRow, nextRow);
        std::ranges::fill(nextRow, Debt{});
    }
    return indexed;
}

} // namespace SystemApi
