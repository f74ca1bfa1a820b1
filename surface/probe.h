#pragma once

namespace Utility {

/// Whether this GDI+ has the functions of version 1.1: the effects and the palettes.
bool IsGdipEffectsSupported();

} // namespace Utility
