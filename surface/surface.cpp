/*
 * Moves pixels between GDI and the program's surface. LoadSurface copies a picture into the buffer
 * and lays GdipBitmap over the same memory, and DrawSurface paints that buffer. Both describe it
 * by SurfaceHeader, which reads the global sizes, so these must be set first and must match the
 * buffer passed in.
 */
#include "surface/surface.h"

#include "surface/global.h"

using namespace Global;
using namespace SystemApi;

namespace {

BITMAPINFOHEADER SurfaceHeader()
{
    // The negative height tells GDI that the rows run from the top; a positive one would turn the
    // picture upside down.
    return {.biSize = sizeof(BITMAPINFOHEADER),
            .biWidth = ImageWidth,
            .biHeight = -ImageHeight,
            .biPlanes = 1,
            .biBitCount = 32,
            .biCompression = BI_RGB};
}

} // namespace

void Filter::LoadSurface(const Forms::IPictureDisp& picture, Pixels::Buffer<std::uint8_t>& pixels)
{
    // Zeroed, so that a picture without a bitmap gives a size of 0 by 0.
    BITMAP bitmap{};
    GetObjectA(picture.Handle(), sizeof bitmap, &bitmap);

    // The memory comes first, so that nothing has changed if there is none.
    const std::int32_t stride = bitmap.bmWidth * Pixels::BytesPerPixel;
    pixels = Pixels::Buffer<std::uint8_t>(static_cast<std::size_t>(stride) * bitmap.bmHeight);
    ImageWidth = bitmap.bmWidth;
    ImageHeight = bitmap.bmHeight;
    ImageStride = stride;

    const BITMAPINFOHEADER header = SurfaceHeader();
    HDC screen = GetDC(nullptr);
    GetDIBits(screen, picture.Handle(), 0, ImageHeight, pixels.data(), &header, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);

    // The old bitmap was laid over the previous memory, so every load has to replace it.
    GdipDisposeImage(GdipBitmap);
    GdipCreateBitmapFromScan0(ImageWidth, ImageHeight, ImageStride, PixelFormat32bppARGB,
                              pixels.data(), &GdipBitmap);
}

void Utility::DrawSurface(HDC hdc, const Pixels::Buffer<std::uint8_t>& pixels)
{
    const BITMAPINFOHEADER header = SurfaceHeader();
    SetDIBitsToDevice(hdc, 0, 0, ImageWidth, ImageHeight, 0, 0, 0, ImageHeight, pixels.data(),
                      &header, DIB_RGB_COLORS);
}
