#pragma once

#include "platform/pixels/buffer.h"
#include "platform/pixels/pixels.h"

namespace Filter {

/// The unfiltered rows around the one being filtered, with a border on every side, so that a kernel
/// reads its neighbours without a bounds test. Only those few rows are held, in a ring.
class PaddedRows {
public:
    enum class Border { Black, NearestPixel };

    /// The picture is not empty. `reach` is the width of the border, in pixels.
    PaddedRows(Pixels::Raster picture, int reach, Border border);

    /// Filters the picture in place, from the top. For each row, `filterRow(output, count)` reads
    /// its input through Row() and writes `count` flat bytes, of which the three channels are kept.
    template <typename FilterRow>
    void Apply(FilterRow filterRow)
    {
        for (int y = -Reach; y < Reach; ++y) {
            Take(y);
        }
        for (Current = 0; Current < Picture.Height; ++Current) {
            Take(Current + Reach);
            filterRow(Pixels::Bytes(Output.data()), Picture.Width * Pixels::BytesPerPixel);
            Pixels::WriteColours(Picture.Row(Current), Output);
        }
    }

    /// The first byte of column 0, in the row that lies `below` rows below the one being filtered.
    const std::uint8_t* Row(int below) { return Pixels::Bytes(Slot(Current + below)); }

private:
    Pixels::Pixel* Slot(int y);
    void Take(int y);

    Pixels::Raster Picture;
    int Reach;
    Border Outside;
    int Current = 0;
    Pixels::Buffer<Pixels::Pixel> Ring;
    Pixels::Buffer<Pixels::Pixel> Output;
};

} // namespace Filter
