/*
 * Asks GDI+ for its list of image encoders and searches it by MIME type, comparing both sides in
 * lower case.
 */
#include "export/encoder_lookup.h"

#include "platform/gdiplus/encoders.h"

#include <algorithm>
#include <vector>

using namespace SystemApi;

namespace Utility {
namespace {

/// MIME types are ASCII, so no other letters need folding.
char16_t Lowered(char16_t unit)
{
    return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit;
}

} // namespace

int GetEncoderClsid(std::u16string_view mimeType, GUID& clsid)
{
    std::uint32_t count = 0;
    std::uint32_t size = 0;
    GdipGetImageEncodersSize(&count, &size);
    // Both numbers start at zero, so a call that stores nothing ends here too.
    if (size == 0) {
        return -1;
    }

    // The size exceeds that of the records alone, because the texts they point to are in the same
    // block. It must live until the search is over.
    std::vector<std::byte> buffer(size);
    auto* encoders = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    GdipGetImageEncoders(count, size, encoders);

    for (std::uint32_t i = 0; i < count; ++i) {
        if (std::ranges::equal(PtrToString(encoders[i].MimeType), mimeType, {}, Lowered, Lowered)) {
            clsid = encoders[i].Clsid;
            return static_cast<int>(i) + 1;
        }
    }
    return -1;
}

std::u16string PtrToString(const char16_t* address)
{
    // lstrlenW returns 0 for a null address, so null gives an empty text.
    const int length = lstrlenW(address);
    return length > 0 ? std::u16string(address, length) : std::u16string();
}

} // namespace Utility
