#pragma once

namespace SystemApi {

/// What this machine can do. The program never changes it: it is the one seam through which tests
/// reach the rare machines.
struct Machine {
    bool HasPerformanceCounter = true;
    bool GdiplusStarts = true;
    bool HasGdiplus11 = true;
};

inline Machine ThisMachine;

} // namespace SystemApi
