/*
 * Detects GDI+ 1.1 by looking up one of its functions; a failed load needs no check, since both
 * later calls accept null.
 */
#include "surface/probe.h"

#include "platform/system/modules.h"

using namespace SystemApi;

bool Utility::IsGdipEffectsSupported()
{
    HMODULE gdiplus = LoadLibraryA("gdiplus");
    const bool found = GetProcAddress(gdiplus, "GdipInitializePalette") != nullptr;
    FreeLibrary(gdiplus);
    return found;
}
