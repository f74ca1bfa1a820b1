#pragma once

#include "platform/gdiplus/effects.h"
#include "platform/pixels/pixels.h"

/// The pixel work of each effect, chosen by its record, whose values are in range.
namespace SystemApi::Effects {

void Apply(Pixels::Raster picture, const BlurParams& blur);
void Apply(Pixels::Raster picture, const SharpenParams& sharpen);
void Apply(Pixels::Raster picture, const HueSaturationLightnessParams& levels);
void Apply(Pixels::Raster picture, const BrightnessContrastParams& levels);
void Apply(Pixels::Raster picture, const ColorBalanceParams& balance);
void Apply(Pixels::Raster picture, const LevelsParams& levels);
void Apply(Pixels::Raster picture, const TintParams& tint);

} // namespace SystemApi::Effects
