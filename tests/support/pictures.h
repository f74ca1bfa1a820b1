#pragma once

#include "platform/forms/picture.h"
#include "platform/pixels/pixels.h"

#include <QImage>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

void PrintTo(const QString& text, std::ostream* out);

namespace Testing {

/// Pixels by value, all four bytes of each.
struct Picture {
    int Width = 0;
    int Height = 0;
    std::vector<Pixels::Pixel> Data;

    Pixels::Pixel& At(int x, int y) { return Data.at(y * Width + x); }
    Pixels::Pixel At(int x, int y) const { return Data.at(y * Width + x); }

    /// Channel 0 is blue, 1 green and 2 red.
    int Channel(int x, int y, int channel) const
    {
        return static_cast<int>(At(x, y) >> 8 * channel & 0xFF);
    }

    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& picture, std::ostream* out);

/// The picture with each channel replaced by `value(x, y, channel)`. The fourth bytes stay.
template <typename Value>
Picture MapChannels(const Picture& picture, Value value)
{
    Picture result = picture;
    for (int y = 0; y < picture.Height; ++y) {
        for (int x = 0; x < picture.Width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                Pixels::Bytes(&result.At(x, y))[channel] = value(x, y, channel);
            }
        }
    }
    return result;
}

/// Random in all four bytes, and the same for the same size.
Picture RandomPicture(int width, int height);
Picture Opaque(Picture picture);
Picture Greys(int width, int height, const std::vector<int>& values);
Picture FromImage(const QImage& image);
Picture FromPicture(const Forms::IPictureDisp& picture);
Forms::IPictureDisp ToPicture(const Picture& picture);

/// Loads the surface, and then gives it the picture's fourth bytes too.
void SetSurface(const Picture& picture);
Picture SurfaceNow();

/// Over the three channels, in decibels. Zero for pictures of different sizes.
double Psnr(const Picture& a, const Picture& b);

/// Starts from an ordinary machine with GDI+ running, and leaves no state behind.
class GdiplusTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
};

} // namespace Testing
