/*
 * Overwrites the colours of a run of pixels; `target` needs room for `colours.size()` of them.
 */
#include "platform/pixels/pixels.h"

#include "platform/pixels/vectorised.h"

namespace Pixels {

VECTORISED void WriteColours(Pixel* target, std::span<const Pixel> colours)
{
    for (std::size_t i = 0; i < colours.size(); ++i) {
        target[i] = Recoloured(target[i], colours[i]);
    }
}

} // namespace Pixels
