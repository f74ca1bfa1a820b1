/*
 * Grows a picture from a single grey pixel through ten ever larger sizes, adding random noise at
 * each, so that early noise becomes broad patches and late noise fine grain. The generator starts
 * from its fixed default seed, which makes the result repeatable.
 */
#include "bench/photograph.h"

#include "platform/forms/decoding.h"

#include <algorithm>
#include <random>

namespace Bench {

Forms::IPictureDisp Photograph(int width, int height)
{
    std::minstd_rand random;
    const auto within = [&](int reach) {
        // Yields -reach to reach: for 5, the remainder of 11 is 0 to 10, less 5.
        return static_cast<int>(random() % (2 * reach + 1)) - reach;
    };

    // From a few patches of colour up to the full size, doubling and adding fainter detail.
    QImage image(1, 1, QImage::Format_RGB32);
    image.fill(Qt::darkGray);
    for (int halvings = 9; halvings >= 0; --halvings) {
        image = image.scaled(width >> halvings, height >> halvings, Qt::IgnoreAspectRatio,
                             halvings == 5 ? Qt::FastTransformation : Qt::SmoothTransformation);
        // Colour noise fades faster than brightness noise: the reaches are 41 and 42 at the first
        // size, 21 and 10 at halvings 4, and 5 and 2 at the last.
        const int brightness = 5 + 4 * halvings;
        const int colour = 2 + halvings * halvings / 2;
        for (Pixels::Pixel& pixel : SystemApi::RasterOf(image).All()) {
            const int shared = within(brightness);
            const auto varied = [&](int value) {
                return std::clamp(value + shared + within(colour), 0, 255);
            };
            // Red and green are drawn in separate statements because the order in which arguments
            // are evaluated is unspecified, and another order would give another picture.
            const int red = varied(qRed(pixel));
            const int green = varied(qGreen(pixel));
            pixel = qRgb(red, green, varied(qBlue(pixel)));
        }
    }
    return Forms::MakePicture(SystemApi::GdiObject::Kind::Bitmap, std::move(image));
}

} // namespace Bench
