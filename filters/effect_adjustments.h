#pragma once

#include <cstdint>

/// The GDI+ 1.1 effects, applied to the pixel surface through GdipBitmap. Each limits its arguments
/// to their ranges. Call them only when GdipEffectsAvailable is true.
namespace Filter {

void GaussianBlurEffect(float radius);
void SharpenEffect(float radius, float amount);
void HueSaturationEffect(std::int32_t hue, std::int32_t saturation, std::int32_t lightness);
void BrightnessContrastEffect(std::int32_t brightness, std::int32_t contrast);
void ColorBalanceEffect(std::int32_t cyanRed, std::int32_t magentaGreen, std::int32_t yellowBlue);
void LevelsEffect(std::int32_t highlight, std::int32_t midtone, std::int32_t shadow);
void TintEffect(std::int32_t hue, std::int32_t amount);

} // namespace Filter
