#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Ui {

inline constexpr int MostSliders = 3;
using SliderValues = std::array<std::int32_t, MostSliders>;

struct SliderSetup {
    const char* Name;
    std::int32_t Min;
    std::int32_t Max;
    std::int32_t Value;
};

/// One row of FilterSetupTable: a filter's sliders, and how their values reach it.
struct FilterSetup {
    std::string_view Key;
    std::vector<SliderSetup> Sliders;
    void (*Run)(SliderValues values);
};

/// The row with exactly that key. For any other text, a row with no sliders that runs nothing.
const FilterSetup& FindFilterSetup(std::string_view key);

} // namespace Ui
