/*
 * Creates, sets, applies and deletes image effects, each held as a variant over seven parameter
 * records. Creation copies the KnownEffects entry for a GUID, which fixes the record's type for
 * the effect's life. Setting replaces only the values, and only once IsValid has passed them, so
 * the Apply overload that std::visit picks can count on values in range.
 */
#include "platform/gdiplus/effects.h"

#include "platform/gdi/objects.h"
#include "platform/gdiplus/effect_arithmetic.h"
#include "platform/gdiplus/internals.h"

#include <cstring>
#include <variant>

namespace SystemApi {

/// An effect is its record: the type says which effect it is.
struct GpEffect {
    // A new alternative also needs an IsValid and an Effects::Apply overload, since both visits
    // below are compiled for every type listed here.
    std::variant<BlurParams, SharpenParams, HueSaturationLightnessParams, BrightnessContrastParams,
                 ColorBalanceParams, LevelsParams, TintParams>
        Record;
};

namespace {

/// Each effect as it is created, with the values that change nothing.
constexpr std::array<std::pair<GUID, GpEffect>, 7> KnownEffects{{
    {BlurEffectGuid, {BlurParams{}}},
    {SharpenEffectGuid, {SharpenParams{}}},
    {HueSaturationLightnessEffectGuid, {HueSaturationLightnessParams{}}},
    {BrightnessContrastEffectGuid, {BrightnessContrastParams{}}},
    {ColorBalanceEffectGuid, {ColorBalanceParams{}}},
    {LevelsEffectGuid, {LevelsParams{100, 0, 0}}},
    {TintEffectGuid, {TintParams{}}},
}};

bool IsValid(const BlurParams& record)
{
    // Holds is false for a NaN radius too, as both of its comparisons fail.
    return RadiusRange.Holds(record.radius) && !record.expandEdge;
}

bool IsValid(const SharpenParams& record)
{
    return RadiusRange.Holds(record.radius) && SharpenAmountRange.Holds(record.amount);
}

bool IsValid(const HueSaturationLightnessParams& record)
{
    return HueRange.Holds(record.hueLevel) && SignedPercentRange.Holds(record.saturationLevel) &&
           SignedPercentRange.Holds(record.lightnessLevel);
}

// The bounds keep the contrast slope finite: at 100 its divisor is 1 - 0.0099 * 100 = 0.01, which
// gives a slope of 100, and just past 101 the divisor would reach zero.
bool IsValid(const BrightnessContrastParams& record)
{
    return BrightnessRange.Holds(record.brightnessLevel) &&
           SignedPercentRange.Holds(record.contrastLevel);
}

bool IsValid(const ColorBalanceParams& record)
{
    return SignedPercentRange.Holds(record.cyanRed) &&
           SignedPercentRange.Holds(record.magentaGreen) &&
           SignedPercentRange.Holds(record.yellowBlue);
}

// Shadow 0 and highlight 100 may stand although the tone curve divides by the shadow and by 1 -
// highlight: no tone lies below 0 or above 1, so those branches are then not taken.
bool IsValid(const LevelsParams& record)
{
    return PercentRange.Holds(record.highlight) && SignedPercentRange.Holds(record.midtone) &&
           PercentRange.Holds(record.shadow);
}

bool IsValid(const TintParams& record)
{
    return HueRange.Holds(record.hue) && SignedPercentRange.Holds(record.amount);
}

template <typename Record>
Status Replace(Record& record, const void* parameters, std::uint32_t size)
{
    if (size != sizeof(Record)) {
        return Status::InvalidParameter;
    }
    // The bytes are checked in a copy, so that a refused record leaves the effect with its earlier
    // values. Copying also spares the caller any demand on alignment.
    Record given{};
    std::memcpy(&given, parameters, size);
    if (!IsValid(given)) {
        return Status::InvalidParameter;
    }
    record = given;
    return Status::Ok;
}

} // namespace

Status GdipCreateEffect(GUID guid, GpEffect** effect)
{
    *effect = nullptr;
    if (const Status status = Availability(GdiplusVersion::V11); status != Status::Ok) {
        return status;
    }
    for (const auto& [known, fresh] : KnownEffects) {
        if (known == guid) {
            *effect = new GpEffect(fresh);
            return Status::Ok;
        }
    }
    return Status::InvalidParameter;
}

Status GdipSetEffectParameters(GpEffect* effect, const void* parameters, std::uint32_t size)
{
    if (!effect || !parameters) {
        return Status::InvalidParameter;
    }
    return std::visit([=](auto& record) { return Replace(record, parameters, size); },
                      effect->Record);
}

Status GdipBitmapApplyEffect(GpBitmap* bitmap, GpEffect* effect, const RECT* region,
                             bool useAuxData, void** auxData, int* auxDataSize)
{
    if (const Status status = Availability(GdiplusVersion::V11); status != Status::Ok) {
        return status;
    }
    // A bitmap made from a GDI bitmap is Format_RGB32, or Format_Indexed8 once converted, and is
    // refused here.
    if (!bitmap || !effect || bitmap->Image.format() != QImage::Format_ARGB32) {
        return Status::InvalidParameter;
    }
    if (region || useAuxData || auxData || auxDataSize) {
        return Status::NotImplemented;
    }
    // The raster is a view of the bitmap's own pixels, so capturing it by value copies no picture.
    const Pixels::Raster picture = RasterOf(bitmap->Image);
    std::visit([=](const auto& record) { Effects::Apply(picture, record); }, effect->Record);
    return Status::Ok;
}

Status GdipDeleteEffect(GpEffect* effect)
{
    if (!effect) {
        return Status::InvalidParameter;
    }
    delete effect;
    return Status::Ok;
}

} // namespace SystemApi
