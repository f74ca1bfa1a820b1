#pragma once

#include "platform/forms/picture.h"

namespace Bench {

/// A made-up picture with a photograph's statistics: detail at every scale, colour that changes
/// more slowly than brightness, some hard edges, and sensor noise. The same on every call.
Forms::IPictureDisp Photograph(int width, int height);

} // namespace Bench
