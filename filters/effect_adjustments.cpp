/*
 * Applies GDI+ effects to the bitmap that shares the pixel surface. Each public function limits
 * its arguments, packs them into the parameter record of its effect and passes that, with the
 * effect's identifier, to ApplyEffect, which creates the effect, sets it up, runs it and releases
 * it. No effect object is kept between calls.
 */
#include "filters/effect_adjustments.h"

#include "platform/gdiplus/effects.h"
#include "surface/global.h"

#include <memory>

using namespace SystemApi;

namespace Filter {
namespace {

// Record must be the structure that belongs to the effect named by `guidText`. GDI+ receives only
// its address and size, so the compiler can't notice a wrong pairing.
template <typename Record>
void ApplyEffect(const char16_t* guidText, const Record& record)
{
    GUID guid{};
    CLSIDFromString(guidText, &guid);

    GpEffect* effect = nullptr;
    GdipCreateEffect(guid, &effect);
    // Deletes the effect on leaving, which is after it has been applied.
    const std::unique_ptr<GpEffect, decltype(&GdipDeleteEffect)> owner(effect, GdipDeleteEffect);

    GdipSetEffectParameters(effect, &record, sizeof record);
    // The null rectangle selects the whole bitmap. The remaining arguments decline the auxiliary
    // data that some effects can return.
    GdipBitmapApplyEffect(Global::GdipBitmap, effect, nullptr, false, nullptr, nullptr);
}

} // namespace

void GaussianBlurEffect(float radius)
{
    // Without expanded edges the result keeps the bitmap's size, which the surface requires.
    ApplyEffect(u"{633C80A4-1843-482b-9EF2-BE2834C5FDD4}",
                BlurParams{.radius = RadiusRange.Clamp(radius), .expandEdge = false});
}

void SharpenEffect(float radius, float amount)
{
    // The radius has the same limits as that of the blur, but the amount has a range of its own.
    ApplyEffect(u"{63CBF3EE-C526-402c-8F71-62C540BF5142}",
                SharpenParams{.radius = RadiusRange.Clamp(radius),
                              .amount = SharpenAmountRange.Clamp(amount)});
}

void HueSaturationEffect(std::int32_t hue, std::int32_t saturation, std::int32_t lightness)
{
    // Hue is an angle and has its own range. The other two are percentages that may be negative.
    ApplyEffect(
        u"{8B2DD6C3-EB07-4d87-A5F0-7108E26A9C5F}",
        HueSaturationLightnessParams{.hueLevel = HueRange.Clamp(hue),
                                     .saturationLevel = SignedPercentRange.Clamp(saturation),
                                     .lightnessLevel = SignedPercentRange.Clamp(lightness)});
}

void BrightnessContrastEffect(std::int32_t brightness, std::int32_t contrast)
{
    // The two levels have different ranges, so their limits can't be swapped.
    ApplyEffect(u"{D3A1DBE1-8EC4-4c17-9F4C-EA97AD1C343D}",
                BrightnessContrastParams{.brightnessLevel = BrightnessRange.Clamp(brightness),
                                         .contrastLevel = SignedPercentRange.Clamp(contrast)});
}

void ColorBalanceEffect(std::int32_t cyanRed, std::int32_t magentaGreen, std::int32_t yellowBlue)
{
    // Negative values shift towards the first colour in each name and positive ones towards the
    // second: 40, 10, -30 moves towards red, green and yellow.
    ApplyEffect(u"{537E597D-251E-48da-9664-29CA496B70F8}",
                ColorBalanceParams{.cyanRed = SignedPercentRange.Clamp(cyanRed),
                                   .magentaGreen = SignedPercentRange.Clamp(magentaGreen),
                                   .yellowBlue = SignedPercentRange.Clamp(yellowBlue)});
}

void LevelsEffect(std::int32_t highlight, std::int32_t midtone, std::int32_t shadow)
{
    // Only the midtone is signed, since it can be moved both ways. Highlight and shadow start at
    // zero.
    ApplyEffect(u"{99C354EC-2A31-4f3a-8C34-17A803B33A25}",
                LevelsParams{.highlight = PercentRange.Clamp(highlight),
                             .midtone = SignedPercentRange.Clamp(midtone),
                             .shadow = PercentRange.Clamp(shadow)});
}

void TintEffect(std::int32_t hue, std::int32_t amount)
{
    // Shares the hue limits of HueSaturationEffect. The amount is signed.
    ApplyEffect(u"{1077AF00-2848-4441-9489-44AD4C2D7A2C}",
                TintParams{.hue = HueRange.Clamp(hue), .amount = SignedPercentRange.Clamp(amount)});
}

} // namespace Filter
