#pragma once

#include "platform/pixels/pixels.h"

#include <vector>

namespace SystemApi {

/// Finds the entry of a palette that is nearest to a colour, exactly and without trying them all.
/// The colour cube is cut into cells, and each cell lists, once it is first asked about, the few
/// entries that can be nearest to any colour in it.
class NearestColour {
public:
    /// `palette` has 1 to 256 entries, and outlives this object.
    explicit NearestColour(std::span<const Pixels::Pixel> palette);

    int IndexOf(Pixels::Pixel colour);

private:
    /// A cell's part of Candidates. It is empty until the cell is first asked about.
    struct List {
        int First = 0;
        int Count = 0;
    };

    List ListCandidatesAround(Pixels::Pixel colour);

    std::span<const Pixels::Pixel> Entries;
    std::vector<List> ListOfCell;
    std::vector<std::uint8_t> Candidates;
};

} // namespace SystemApi
