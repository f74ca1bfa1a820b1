#include "platform/gdiplus/nearest_colour.h"

#include <algorithm>
#include <climits>

namespace SystemApi {
namespace {

using namespace Pixels;

constexpr int CellSide = 4;
constexpr int CellsPerSide = 256 / CellSide;

int CellOf(Pixel colour)
{
    return (Red(colour) / CellSide * CellsPerSide + Green(colour) / CellSide) * CellsPerSide +
           Blue(colour) / CellSide;
}

/// The squared distance from `entry` to a point, where `gap` gives the distance along one axis
/// from the two colours' values on it.
template <typename Gap>
int SquaredDistance(Pixel entry, Pixel colour, Gap gap)
{
    const int red = gap(Red(entry), Red(colour));
    const int green = gap(Green(entry), Green(colour));
    const int blue = gap(Blue(entry), Blue(colour));
    return red * red + green * green + blue * blue;
}

int GapToNearSideOfCell(int value, int inCell)
{
    const int low = inCell / CellSide * CellSide;
    return value - std::clamp(value, low, low + CellSide - 1);
}

int GapToFarSideOfCell(int value, int inCell)
{
    const int low = inCell / CellSide * CellSide;
    return std::max(value - low, low + CellSide - 1 - value);
}

} // namespace

NearestColour::NearestColour(std::span<const Pixel> palette)
    : Entries(palette), ListOfCell(CellsPerSide * CellsPerSide * CellsPerSide)
{
}

int NearestColour::IndexOf(Pixel colour)
{
    List& list = ListOfCell[CellOf(colour)];
    if (list.Count == 0) {
        list = ListCandidatesAround(colour);
    }
    // With the index in the low byte, the smallest distance carries its entry along.
    int best = INT_MAX;
    for (const int index : std::span(Candidates).subspan(list.First, list.Count)) {
        best = std::min(best, SquaredDistance(Entries[index], colour, std::minus()) << 8 | index);
    }
    return best & 0xFF;
}

NearestColour::List NearestColour::ListCandidatesAround(Pixel colour)
{
    // Some entry is within `bound` of the whole cell, so one that is nowhere that close never wins.
    int bound = INT_MAX;
    for (const Pixel entry : Entries) {
        bound = std::min(bound, SquaredDistance(entry, colour, GapToFarSideOfCell));
    }
    List list{static_cast<int>(Candidates.size())};
    for (std::size_t index = 0; index < Entries.size(); ++index) {
        if (SquaredDistance(Entries[index], colour, GapToNearSideOfCell) <= bound) {
            Candidates.push_back(index);
            ++list.Count;
        }
    }
    return list;
}

} // namespace SystemApi
