/*
 * Loads pictures into the global surface, paints it onto images and checks the shared state: size,
 * stride, bytes and the GDI+ bitmap. The loading tests fill the surface with a random picture
 * first, so that leftovers would show. Painted supplies a fresh target and returns what drawing
 * made of it.
 */
#include "platform/gdi/objects.h"
#include "surface/global.h"
#include "surface/surface.h"
#include "tests/support/pictures.h"

using namespace Testing;
using namespace Global;

namespace {

using SurfaceTest = GdiplusTest;

Picture Painted(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // Grey 9 marks the pixels that DrawSurface did not touch.
    image.fill(qRgb(9, 9, 9));
    SystemApi::DeviceContext context{&image};
    Utility::DrawSurface(&context, ImageData);
    return FromImage(image);
}

TEST_F(SurfaceTest, ALoadGivesTopDownRowsOfBlueGreenRedAnd255)
{
    SetSurface(RandomPicture(7, 5));
    Filter::LoadSurface(ToPicture({1, 2, {qRgb(1, 2, 3), qRgb(4, 5, 6)}}), ImageData);

    EXPECT_EQ(std::tie(ImageWidth, ImageHeight, ImageStride), std::tuple(1, 2, 4));
    EXPECT_EQ(ImageData, (Pixels::Buffer<std::uint8_t>{3, 2, 1, 255, 6, 5, 4, 255}));
    EXPECT_NE(GdipBitmap, nullptr);
}

TEST_F(SurfaceTest, APictureWithoutABitmapEmptiesIt)
{
    using SystemApi::GdiObject;
    // An icon and a default-constructed picture both lack a bitmap, so the load has to clear what
    // SetSurface put there.
    const Forms::IPictureDisp icon(std::make_shared<GdiObject>(
        GdiObject{GdiObject::Kind::Icon, QImage(4, 4, QImage::Format_RGB32)}));

    for (const Forms::IPictureDisp& picture : {icon, Forms::IPictureDisp()}) {
        SetSurface(RandomPicture(7, 5));
        Filter::LoadSurface(picture, ImageData);

        EXPECT_EQ(std::tie(ImageWidth, ImageHeight, ImageStride), std::tuple(0, 0, 0));
        EXPECT_TRUE(ImageData.empty());
        EXPECT_EQ(GdipBitmap, nullptr);
        EXPECT_EQ(Painted(1, 1), Greys(1, 1, {9}));
    }
}

TEST_F(SurfaceTest, PaintingIsOpaqueUnscaledAndClipped)
{
    Picture transparent = Greys(2, 2, {1, 2, 3, 4});
    // With a fourth byte of 0, blending would let the background through; the pixel must still
    // come out as 1.
    transparent.At(0, 0) &= ~Pixels::FourthByte;
    SetSurface(transparent);

    EXPECT_EQ(Painted(3, 3), Greys(3, 3, {1, 2, 9, 3, 4, 9, 9, 9, 9}));
    EXPECT_EQ(Painted(1, 2), Greys(1, 2, {1, 3}));
    EXPECT_EQ(Painted(2, 1), Greys(2, 1, {1, 2}));
    EXPECT_EQ(SurfaceNow(), transparent);
}

} // namespace
