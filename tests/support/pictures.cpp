/*
 * Moves pixels between plain arrays, images, the program's pictures and its global surface, so
 * that tests can compare results by value. SetSurface and SurfaceNow write and read the same
 * surface that the filters change, and that surface is shared by whatever runs in the process. The
 * fixture therefore starts GDI+ before a test and resets this shared state after it.
 */
#include "tests/support/pictures.h"

#include "platform/forms/decoding.h"
#include "platform/system/machine.h"
#include "surface/global.h"
#include "surface/surface.h"

#include <cmath>
#include <random>

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace Testing {

void PrintTo(const Picture& picture, std::ostream* out)
{
    *out << picture.Width << " x " << picture.Height << std::hex;
    for (std::size_t i = 0; i < std::min<std::size_t>(picture.Data.size(), 16); ++i) {
        *out << ' ' << picture.Data[i];
    }
    *out << std::dec;
}

Picture RandomPicture(int width, int height)
{
    Picture picture{width, height, std::vector<Pixels::Pixel>(width * height)};
    // The seed comes from the size alone, so 45 x 31 is seeded with 45031 and gives the same
    // pixels in every run.
    std::ranges::generate(picture.Data, std::mt19937(width * 1000 + height));
    return picture;
}

Picture Opaque(Picture picture)
{
    for (Pixels::Pixel& pixel : picture.Data) {
        pixel |= Pixels::FourthByte;
    }
    return picture;
}

Picture Greys(int width, int height, const std::vector<int>& values)
{
    Picture picture{width, height, {}};
    for (const int value : values) {
        picture.Data.push_back(qRgb(value, value, value));
    }
    return picture;
}

Picture FromImage(const QImage& image)
{
    const QImage words = image.convertToFormat(QImage::Format_RGB32);
    const auto pixels = SystemApi::PixelsOf(words);
    return {image.width(), image.height(), {pixels.begin(), pixels.end()}};
}

Picture FromPicture(const Forms::IPictureDisp& picture)
{
    return FromImage(picture.Handle()->Appearance);
}

Forms::IPictureDisp ToPicture(const Picture& picture)
{
    if (picture.Data.empty()) {
        return {};
    }
    const QImage view(Pixels::Bytes(picture.Data.data()), picture.Width, picture.Height,
                      QImage::Format_RGB32);
    // The view only borrows the vector's memory, so the picture gets a deep copy that outlives the
    // argument.
    return Forms::MakePicture(SystemApi::GdiObject::Kind::Bitmap, view.copy());
}

void SetSurface(const Picture& picture)
{
    Filter::LoadSurface(ToPicture(picture), Global::ImageData);
    std::ranges::copy(picture.Data, Global::Surface().First);
}

Picture SurfaceNow()
{
    const auto pixels = Global::Surface().All();
    return {Global::ImageWidth, Global::ImageHeight, {pixels.begin(), pixels.end()}};
}

double Psnr(const Picture& a, const Picture& b)
{
    if (a.Width != b.Width || a.Height != b.Height) {
        return 0;
    }
    double squares = 0;
    for (std::size_t i = 0; i < a.Data.size(); ++i) {
        for (const auto channel : {Pixels::Red, Pixels::Green, Pixels::Blue}) {
            squares += std::pow(channel(a.Data[i]) - channel(b.Data[i]), 2);
        }
    }
    // Identical pictures leave squares at 0, and the division then gives infinity. Tests that
    // demand INFINITY thus demand equal colours, though the fourth bytes are not compared.
    return 10 * std::log10(255.0 * 255 * 3 * a.Data.size() / squares);
}

void GdiplusTest::SetUp()
{
    const SystemApi::GdiplusStartupInput input{.GdiplusVersion = 1};
    ASSERT_EQ(SystemApi::GdiplusStartup(&Global::GdipToken, &input, nullptr),
              SystemApi::Status::Ok);
    Global::GdipEffectsAvailable = true;
}

void GdiplusTest::TearDown()
{
    // The surface is emptied while GDI+ still runs, and only then is its token given up.
    SetSurface({});
    SystemApi::GdiplusShutdown(Global::GdipToken);
    SystemApi::ThisMachine = {};
    Global::TimerFrequency = 0;
}

} // namespace Testing
