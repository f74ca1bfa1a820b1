/*
 * Imitates the loading of a library with functions that are linked into the program. LoadLibraryA
 * hands out a pointer to one static Module and counts the references, and GetProcAddress looks
 * names up in its table while that count is above zero.
 */
#include "platform/system/modules.h"

#include "platform/gdiplus/effects.h"
#include "platform/gdiplus/palette.h"
#include "platform/system/machine.h"

#include <map>

namespace SystemApi {

struct Module {
    std::string_view Name;
    // The real signatures are cast away here, so a caller must cast a result back to the exact
    // type of the function before calling it.
    std::map<std::string_view, FARPROC> Functions;
    int References = 0;
};

HMODULE LoadLibraryA(std::string_view name)
{
    // Being static, it outlives its last reference: a handle kept after FreeLibrary still points
    // to a Module, and lookups through it give null.
    static Module gdiplus{
        "gdiplus",
        {
            {"GdipBitmapApplyEffect", reinterpret_cast<FARPROC>(GdipBitmapApplyEffect)},
            {"GdipBitmapConvertFormat", reinterpret_cast<FARPROC>(GdipBitmapConvertFormat)},
            {"GdipCreateEffect", reinterpret_cast<FARPROC>(GdipCreateEffect)},
            {"GdipDeleteEffect", reinterpret_cast<FARPROC>(GdipDeleteEffect)},
            {"GdipInitializePalette", reinterpret_cast<FARPROC>(GdipInitializePalette)},
            {"GdipSetEffectParameters", reinterpret_cast<FARPROC>(GdipSetEffectParameters)},
        }};

    if (name != gdiplus.Name) {
        return nullptr;
    }
    ++gdiplus.References;
    return &gdiplus;
}

FARPROC GetProcAddress(HMODULE library, std::string_view name)
{
    if (!library || library->References == 0 || !ThisMachine.HasGdiplus11) {
        return nullptr;
    }
    const auto found = library->Functions.find(name);
    return found == library->Functions.end() ? nullptr : found->second;
}

void FreeLibrary(HMODULE library)
{
    if (library && library->References > 0) {
        --library->References;
    }
}

} // namespace SystemApi
