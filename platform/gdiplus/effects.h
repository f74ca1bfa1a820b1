#pragma once

#include "platform/gdiplus/bitmap.h"
#include "platform/system/text.h"

// The built-in effects of GDI+ 1.1. docs/effects.md gives their formulas.
namespace SystemApi {

/// The values that a parameter may take, bounds included.
template <typename Value>
struct Range {
    Value Lowest;
    Value Highest;

    /// A float that is not a number becomes the lowest value.
    constexpr Value Clamp(Value value) const
    {
        return value >= Lowest ? (value > Highest ? Highest : value) : Lowest;
    }
    constexpr bool Holds(Value value) const { return value >= Lowest && value <= Highest; }
};

inline constexpr Range<float> RadiusRange{0, 255};
inline constexpr Range<float> SharpenAmountRange{0, 100};
inline constexpr Range<std::int32_t> HueRange{-180, 180};
inline constexpr Range<std::int32_t> BrightnessRange{-255, 255};
inline constexpr Range<std::int32_t> PercentRange{0, 100};
inline constexpr Range<std::int32_t> SignedPercentRange{-100, 100};

inline constexpr GUID BlurEffectGuid{0x633C80A4, 0x1843482B, 0x9EF2BE28, 0x34C5FDD4};
struct BlurParams {
    float radius;            ///< RadiusRange
    std::int32_t expandEdge; ///< Must be false: a bitmap over the caller's memory cannot grow.
};

inline constexpr GUID SharpenEffectGuid{0x63CBF3EE, 0xC526402C, 0x8F7162C5, 0x40BF5142};
struct SharpenParams {
    float radius; ///< RadiusRange
    float amount; ///< SharpenAmountRange
};

inline constexpr GUID HueSaturationLightnessEffectGuid{0x8B2DD6C3, 0xEB074D87, 0xA5F07108,
                                                       0xE26A9C5F};
struct HueSaturationLightnessParams {
    std::int32_t hueLevel;        ///< HueRange
    std::int32_t saturationLevel; ///< SignedPercentRange
    std::int32_t lightnessLevel;  ///< SignedPercentRange
};

inline constexpr GUID BrightnessContrastEffectGuid{0xD3A1DBE1, 0x8EC44C17, 0x9F4CEA97, 0xAD1C343D};
struct BrightnessContrastParams {
    std::int32_t brightnessLevel; ///< BrightnessRange
    std::int32_t contrastLevel;   ///< SignedPercentRange
};

inline constexpr GUID ColorBalanceEffectGuid{0x537E597D, 0x251E48DA, 0x966429CA, 0x496B70F8};
struct ColorBalanceParams {
    std::int32_t cyanRed;      ///< SignedPercentRange
    std::int32_t magentaGreen; ///< SignedPercentRange
    std::int32_t yellowBlue;   ///< SignedPercentRange
};

inline constexpr GUID LevelsEffectGuid{0x99C354EC, 0x2A314F3A, 0x8C3417A8, 0x03B33A25};
struct LevelsParams {
    std::int32_t highlight; ///< PercentRange
    std::int32_t midtone;   ///< SignedPercentRange
    std::int32_t shadow;    ///< PercentRange
};

inline constexpr GUID TintEffectGuid{0x1077AF00, 0x28484441, 0x948944AD, 0x4C2D7A2C};
struct TintParams {
    std::int32_t hue;    ///< HueRange
    std::int32_t amount; ///< SignedPercentRange
};

struct GpEffect;

/// On failure `*effect` is null.
Status GdipCreateEffect(GUID guid, GpEffect** effect);

/// Takes the effect's own record. Refuses any other size, and a value out of its range.
Status GdipSetEffectParameters(GpEffect* effect, const void* parameters, std::uint32_t size);

/// Changes the whole of a PixelFormat32bppARGB bitmap in place, all but its fourth bytes. A region
/// and auxiliary data are not on offer, so the last four arguments must be null or false. If memory
/// runs out, the bitmap is as it was.
Status GdipBitmapApplyEffect(GpBitmap* bitmap, GpEffect* effect, const RECT* region,
                             bool useAuxData, void** auxData, int* auxDataSize);

/// Harmless for null.
Status GdipDeleteEffect(GpEffect* effect);

} // namespace SystemApi
