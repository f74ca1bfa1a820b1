/*
 * Maps a filter's key to its sliders and to the function that runs it with their values. In each
 * row, s[0] belongs to the first slider, s[1] to the second and so on, so the order of the sliders
 * must match the order in the call. A row with fewer than three sliders ignores the remaining
 * values.
 */
#include "ui/filter_dialog/filter_setup_table.h"

#include "filters/effect_adjustments.h"
#include "filters/filters.h"
#include "surface/global.h"

#include <algorithm>
#include <cmath>

using namespace Filter;

namespace Ui {
namespace {

constexpr const char* Radius = "半径：";

/// Half of an odd size goes to the even one of its two neighbours.
std::int32_t Middle(std::int32_t size)
{
    // In the default rounding mode 5 gives lrint(2.5) = 2 and 7 gives lrint(3.5) = 4, where
    // integer division would give 2 and 3.
    return static_cast<std::int32_t>(std::lrint(size / 2.0));
}

// clang-format off
const std::array<FilterSetup, 10> FilterSetupTable{{
    {"BoxBlur",
     {{Radius, 0, 255, 10}},
     [](SliderValues s) { BoxBlur(s[0]); }},
    {"GaussianBlur",
     {{Radius, 0, 255, 10}},
     [](SliderValues s) { GaussianBlurEffect(s[0]); }},
    {"Sharpen",
     {{Radius, 0, 255, 10}, {"数量", 0, 100, 100}},
     [](SliderValues s) { SharpenEffect(s[0], s[1]); }},
    {"ZoomBlur",
     {{Radius, 1, 255, 40}, {"数量", 1, 200, 40}},
     [](SliderValues s) {
         // The size is read when the filter runs, so the centre is that of the current picture.
         ZoomBlur(s[0], s[1], Middle(Global::ImageWidth), Middle(Global::ImageHeight));
     }},
    {"HLS",
     {{"色相", -180, 180, 0}, {"饱和度", -100, 100, 0}, {"亮度", -100, 100, 0}},
     [](SliderValues s) { HueSaturationEffect(s[0], s[1], s[2]); }},
    {"AdjustBrightnessAndContrast",
     {{"亮度", -255, 255, 0}, {"对比度", -100, 100, 0}},
     [](SliderValues s) { BrightnessContrastEffect(s[0], s[1]); }},
    {"ColorBalance",
     {{"CyanRed", -100, 100, 0}, {"MagentaGreen", -100, 100, 0}, {"YellowBlue", -100, 100, 0}},
     [](SliderValues s) { ColorBalanceEffect(s[0], s[1], s[2]); }},
    {"Level",
     {{"高光", 0, 100, 0}, {"中间调", -100, 100, 0}, {"暗调", 0, 100, 0}},
     [](SliderValues s) { LevelsEffect(s[0], s[1], s[2]); }},
    {"Tint",
     {{"色相", -180, 180, 0}, {"数量", -100, 100, 0}},
     [](SliderValues s) { TintEffect(s[0], s[1]); }},
    {"Mosaic",
     {{Radius, 2, 100, 10}},
     [](SliderValues s) { Mosaic(s[0]); }},
}};
// clang-format on

const FilterSetup NoFilter{"", {}, [](SliderValues) {}};

} // namespace

const FilterSetup& FindFilterSetup(std::string_view key)
{
    // The match is exact and case-sensitive. Both possible results are static, so the reference
    // stays valid after the call.
    const auto* row = std::ranges::find(FilterSetupTable, key, &FilterSetup::Key);
    return row == FilterSetupTable.end() ? NoFilter : *row;
}

} // namespace Ui
