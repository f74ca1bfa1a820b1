#include "filters/padded_rows.h"

#include <algorithm>

using namespace Pixels;

namespace Filter {

PaddedRows::PaddedRows(Raster picture, int reach, Border border)
    : Picture(picture), Reach(reach), Outside(border),
      Ring((2 * reach + 1) * (picture.Width + 2 * reach)), Output(picture.Width)
{
}

Pixel* PaddedRows::Slot(int y)
{
    return &Ring[(y + Reach) % (2 * Reach + 1) * (Picture.Width + 2 * Reach) + Reach];
}

// Row y is taken before any row from y on is written. So are the rows beyond the bottom edge, since
// the last row is written last.
void PaddedRows::Take(int y)
{
    const int width = Picture.Width;
    const int nearest = std::clamp(y, 0, Picture.Height - 1);
    Pixel* row = Slot(y);

    if (Outside == Border::Black && y != nearest) {
        std::fill_n(row, width, 0);
    } else {
        std::copy_n(Picture.Row(nearest), width, row);
    }
    if (Outside == Border::NearestPixel) {
        std::fill_n(row - Reach, Reach, row[0]);
        std::fill_n(row + width, Reach, row[width - 1]);
    }
}

} // namespace Filter
