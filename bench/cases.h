#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Bench {

/// Something to time, on the pixel surface.
struct Case {
    std::string Name;
    std::function<void()> Run;
};

/// OpenCV on one thread, reading the surface and writing into buffers that exist already.
std::vector<Case> OpenCvYardsticks();

} // namespace Bench
