/*
 * Answers questions about bitmaps, lends the screen's context, and copies pixels out of a bitmap
 * or into a context's image. Both transfers pass the same layout check and return 0 when they
 * refuse. The screen's context has no target, so it can serve as the reference for GetDIBits but
 * cannot be painted on.
 */
#include "platform/gdi/gdi.h"

#include "platform/gdi/objects.h"
#include "platform/pixels/vectorised.h"

#include <cstring>

namespace SystemApi {
namespace {

using Pixels::Pixel;

DeviceContext Screen;
// Counts the loans of the one shared context, so that ReleaseDC can refuse a return without a
// loan.
int ScreenLoans = 0;

/// Whether a transfer's arguments ask for all rows, in the one layout that is on offer.
bool IsWholeTransfer(int firstRow, int rows, const BITMAPINFOHEADER& header,
                     std::uint32_t colourUse)
{
    // Top-down rows have a negative height: 200 rows need a biHeight of -200.
    return header.biSize == sizeof header && header.biPlanes == 1 && header.biBitCount == 32 &&
           header.biCompression == BI_RGB && colourUse == DIB_RGB_COLORS && header.biWidth > 0 &&
           firstRow == 0 && rows > 0 && header.biHeight == -rows;
}

// Sets the fourth byte of each pixel to 255, which a Format_RGB32 target relies on. The two runs
// must not overlap.
VECTORISED void CopyOpaque(Pixel* __restrict target, const Pixel* __restrict source, int count)
{
    for (int i = 0; i < count; ++i) {
        target[i] = source[i] | Pixels::FourthByte;
    }
}

} // namespace

int GetObjectA(HGDIOBJ object, int size, BITMAP* record)
{
    constexpr int needed = sizeof(BITMAP);
    if (!IsBitmap(object) || size < needed) {
        return 0;
    }
    *record = {object->Appearance.width(), object->Appearance.height()};
    return needed;
}

HDC GetDC(HWND window)
{
    if (window) {
        return nullptr;
    }
    ++ScreenLoans;
    return &Screen;
}

bool ReleaseDC(HWND window, HDC context)
{
    if (window || context != &Screen || ScreenLoans == 0) {
        return false;
    }
    --ScreenLoans;
    return true;
}

int GetDIBits(HDC reference, HGDIOBJ bitmap, int firstRow, int rows, void* bits,
              const BITMAPINFOHEADER* header, std::uint32_t colourUse)
{
    if (!reference || !IsBitmap(bitmap) || !IsWholeTransfer(firstRow, rows, *header, colourUse) ||
        bitmap->Appearance.size() != QSize(header->biWidth, rows)) {
        return 0;
    }
    // Rows of 32-bit pixels have no padding, so one copy moves the whole image.
    std::memcpy(bits, bitmap->Appearance.constBits(), bitmap->Appearance.sizeInBytes());
    return rows;
}

int SetDIBitsToDevice(HDC context, int x, int y, int width, int height, int sourceX, int sourceY,
                      int firstRow, int rows, const void* bits, const BITMAPINFOHEADER* header,
                      std::uint32_t colourUse)
{
    if (!context || !context->Target || !IsWholeTransfer(firstRow, rows, *header, colourUse)) {
        return 0;
    }
    // Where all of `bits` would land in the context: with x = 10 and sourceX = 4, its column 0
    // falls on 6. Intersecting then clips to the request, the source and the target at once.
    // Without an overlap the height is 0 and the loop does not run.
    const QRect source(x - sourceX, y - sourceY, header->biWidth, rows);
    const QRect painted = QRect(x, y, width, height) & source & context->Target->rect();
    const Pixels::Raster target = RasterOf(*context->Target);

    for (int row = painted.top(); row <= painted.bottom(); ++row) {
        const Pixel* sourceRow =
            static_cast<const Pixel*>(bits) + std::ptrdiff_t{row - source.top()} * source.width();
        CopyOpaque(target.Row(row) + painted.left(), sourceRow + (painted.left() - source.left()),
                   painted.width());
    }
    return painted.height();
}

} // namespace SystemApi
