/*
 * Saves pictures through SaveImage and judges the files from outside, by having ImageMagick decode
 * or identify what was written. The fixture gives each test its own temporary folder and one path
 * in it, where a later save replaces an earlier file. Encoder lookup is tested directly, and
 * failing saves by checking that the folder still holds what it held before.
 */
#include "export/encoder_lookup.h"
#include "export/save_image.h"
#include "platform/system/machine.h"
#include "surface/global.h"
#include "tests/support/files.h"

#include <QTemporaryDir>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

using namespace Testing;
using namespace Utility;

namespace {

class ExportTest : public GdiplusTest {
protected:
    bool Save(const Picture& picture, int format, int quality = 10) const
    {
        return SaveImage(ToPicture(picture), Path.toStdU16String(), format, quality);
    }

    QTemporaryDir Folder;
    // Folder must be declared before Path, which is built from it. The space and the non-ASCII
    // letters check that the name survives the way through UTF-16.
    QString Path = Folder.filePath("图 片");
};

TEST_F(ExportTest, EncodersAreFoundInAnyLetterCaseWhileGdiplusRuns)
{
    SystemApi::GUID bmp{};
    SystemApi::GUID png{};
    EXPECT_EQ(GetEncoderClsid(u"Image/bmp", bmp), 1);
    EXPECT_EQ(GetEncoderClsid(u"IMAGE/PNG", png), 4);
    EXPECT_NE(bmp, png);

    SystemApi::GUID untouched = bmp;
    // The beginning of a known name is no match, and a failed lookup must leave the caller's GUID
    // alone.
    EXPECT_EQ(GetEncoderClsid(u"image/pn", untouched), -1);
    SystemApi::GdiplusShutdown(Global::GdipToken);
    EXPECT_EQ(GetEncoderClsid(u"image/png", untouched), -1);
    EXPECT_EQ(untouched, bmp);
    EXPECT_EQ(PtrToString(nullptr), u"");
}

TEST_F(ExportTest, TheJpegQualityIsLimitedAndReachesTheEncoder)
{
    // The encoder's lowest quality is 1.
    for (const auto& [asked, written] :
         {std::pair(10, "10"), {80, "80"}, {150, "100"}, {-5, "1"}}) {
        ASSERT_TRUE(Save(RandomPicture(16, 16), FormatJpeg, asked));
        EXPECT_EQ(Identify(Path, "%Q"), written);
    }
}

TEST_F(ExportTest, AGifOfUpTo256ColoursIsExactWithOrWithoutGdiplus11)
{
    for (const bool available : {true, false}) {
        Global::GdipEffectsAvailable = SystemApi::ThisMachine.HasGdiplus11 = available;
        for (const int colours : {1, 3, 255, 256}) {
            // The colours are each other's close neighbours, and all but one occur only once.
            Picture picture = Greys(41, 37, std::vector(41 * 37, 100));
            for (int i = 0; i < colours; ++i) {
                // The three terms use the base-8 digits of i, so no two colours are equal. Number
                // 0 is the grey of the background, which makes the total exactly the number asked
                // for, and the last position, 5 * 255 = 1275, still lies inside the 1517 pixels.
                picture.Data[5 * i] = qRgb(100 + i % 8, 100 + i / 8 % 8, 100 + i / 64);
            }
            ASSERT_TRUE(Save(picture, FormatGif));
            EXPECT_EQ(DecodedByMagick(Path), picture) << colours;
        }
    }
}

TEST_F(ExportTest, AGifOfAPhotographIsAtLeastAsTrueAsImageMagicks)
{
    for (const QString& source : {QString("rose:"), ProjectFile("resources/start.bmp")}) {
        const Picture picture = DecodedByMagick(source);
        Magick({source, "-dither", "FloydSteinberg", "-colors", "256", "gif:" + Path});
        // Both GIFs go to the same path, so this has to be measured before Save overwrites
        // ImageMagick's file.
        const double yardstick = Psnr(DecodedByMagick(Path), picture);

        ASSERT_TRUE(Save(picture, FormatGif));
        EXPECT_GE(Psnr(DecodedByMagick(Path), picture), yardstick);
    }
}

TEST_F(ExportTest, AGifKeepsTheMeanOfAnAreaWhoseColourIsNotInThePalette)
{
    // Noise uses up the palette, so that the grey strip above it falls between the entries.
    Picture picture = RandomPicture(600, 600);
    const auto isStrip = [](int x, int y) { return x < 12 && y < 12; };
    picture = MapChannels(picture, [&](int x, int y, int c) {
        // Halving puts the noise between 64 and 191, on both sides of the strip's 100.
        return isStrip(x, y) ? 100 : 64 + picture.Channel(x, y, c) / 2;
    });
    ASSERT_TRUE(Save(picture, FormatGif));

    // More than one colour means that the strip was dithered, not mapped to a single nearest
    // entry.
    EXPECT_GT(Identify(Path + "[12x12+0+0]", "%k").toInt(), 1);
    for (const char* mean : {"%[fx:255*mean.r]", "%[fx:255*mean.g]", "%[fx:255*mean.b]"}) {
        EXPECT_NEAR(Identify(Path + "[12x12+0+0]", mean).toDouble(), 100, 1);
    }
}

TEST_F(ExportTest, AFailedSaveLeavesTheFolderAsItWas)
{
    const Picture small = RandomPicture(8, 8);
    const Picture large = RandomPicture(400, 400);
    // One pixel more than the 16-bit size fields of JPEG and GIF can hold.
    const Picture wide = RandomPicture(65'536, 1);
    WriteFile(Path, "precious");

    for (const int format : {0, 5, -1}) {
        EXPECT_FALSE(Save(small, format));
    }
    EXPECT_FALSE(Save({}, FormatBmp));
    EXPECT_FALSE(Save(wide, FormatJpeg));
    EXPECT_FALSE(Save(wide, FormatGif));
    for (const QString& path : {Folder.path(), Folder.filePath("no/such/folder")}) {
        EXPECT_FALSE(SaveImage(ToPicture(small), path.toStdU16String(), FormatBmp, 10));
    }

    // The small file fits the write buffer, so it fails only at the very end.
    for (const int format : {FormatBmp, FormatJpeg, FormatPng, FormatGif}) {
        for (const Picture& picture : {small, large}) {
#ifdef __SANITIZE_ADDRESS__
            // Qt's PNG writer leaks its row pointers when a write fails.
            const auto excuse =
                format == FormatPng ? std::make_unique<__lsan::ScopedDisabler>() : nullptr;
#endif
            // The limit is a temporary that lives to the end of this full expression: it covers
            // Save and is lifted before the expectation is checked.
            const bool saved = (ScopedLimit::FileSize(100), Save(picture, format, 100));
            EXPECT_FALSE(saved) << "format " << format << ", width " << picture.Width;
        }
    }

    EXPECT_EQ(ReadFile(Path), "precious");
    EXPECT_EQ(FilesIn(Folder.path()), QStringList{"图 片"});
}

} // namespace
