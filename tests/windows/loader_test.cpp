/*
 * Feeds the picture loader with files and checks the kind, size and pixels it returns, or the
 * reason it gives for refusing. The files come from ImageMagick or Qt, from the project's
 * fixtures, or from either with single header fields overwritten or the end cut off. Where
 * ImageMagick can decode the same file, its result is the reference; elsewhere the expected
 * colours are worked out from the format. No window is needed, only a temporary folder, in which
 * one path is written again and again.
 */
#include "platform/forms/picture_loader.h"
#include "platform/gdi/objects.h"
#include "tests/windows/window_test.h"

#include <QColorSpace>
#include <QtEndian>

#include <numeric>

#include <sys/stat.h>

using namespace Testing;
using Forms::LoadPicture;
using Kind = SystemApi::GdiObject::Kind;

namespace {

class LoaderTest : public testing::Test {
protected:
    // The bytes stay at Path after loading, so a test can have ImageMagick decode the very same
    // file. The next call overwrites them.
    Forms::IPictureDisp Load(const QByteArray& bytes) const
    {
        WriteFile(Path, bytes);
        return LoadPicture(Path);
    }

    // Declared before Path, whose initial value needs the folder to exist already.
    QTemporaryDir Folder;
    QString Path = Folder.filePath("picture");
};

QByteArray Rose(const QString& options)
{
    // The last word of the options is the format, so "bmp" ends the command as "bmp:-" and the
    // file goes to standard output. Splitting at spaces means that no single argument may contain
    // one.
    return Magick(("rose: " + options + ":-").split(' '));
}

/// The bytes with little-endian fields written over them from `offset` on.
template <typename Field>
QByteArray Patched(QByteArray bytes, qsizetype offset, const std::vector<Field>& fields)
{
    // The fields overwrite existing bytes and never extend the array, so the offset and the fields
    // together must fit into it.
    qToLittleEndian<Field>(fields.data(), std::ssize(fields), bytes.data() + offset);
    return bytes;
}

/// A WMF of 4096 pixels a side that holds one record, given as its type and fields, many times.
QByteArray WmfRepeating(int times, const std::vector<int>& words)
{
    // A WMF record begins with its length in 16-bit words, counting the two words of the length
    // itself. A type with four fields makes 5 words, so the record is 14 bytes long and states 7.
    QByteArray record = Patched<int>(QByteArray(4 + 2 * std::ssize(words), 0), 0,
                                     {static_cast<int>(2 + words.size())});
    record = Patched<short>(record, 4, {words.begin(), words.end()});
    const QByteArray whole = ReadFile(ProjectFile("tests/fixtures/dotted_zigzag.wmf"));
    // The 40 bytes kept in front are the two headers, of 22 and 18 bytes, and the last 6 are the
    // record that ends the file.
    return whole.left(40) + record.repeated(times) + whole.right(6);
}

QString ReasonForRefusing(const QString& path)
{
    try {
        LoadPicture(path);
        // A file that loads gives this word instead of a reason, so the comparison in the test
        // fails and shows it.
        return "none";
    } catch (const Forms::PictureError& error) {
        return error.Reason;
    }
}

TEST_F(LoaderTest, ReadsTheUsualVariantsAsImageMagickDoes)
{
    constexpr double exact = INFINITY;
    // Both decoders get the same bytes. The BMP whose height is changed from 46 to -46 therefore
    // comes out upside down in both and still has to match exactly. JPEG decoders may round
    // differently, so 40 decibels are enough there.
    const std::vector<std::pair<QByteArray, double>> files{
        {Rose("bmp"), exact},
        {Rose("bmp2"), exact},
        {Rose("-monochrome bmp3"), exact},
        {Rose("-colors 16 -compress none bmp3"), exact},
        {Rose("-colors 200 -compress rle bmp3"), exact},
        {Patched<int>(Rose("bmp3"), 22, {-46}), exact}, // top-down
        {Rose("jpeg"), 40},
        {Rose("-interlace plane jpeg"), 40},
        {Rose("-colorspace gray jpeg"), 40},
        {Rose("-colorspace cmyk jpeg"), 40},
        {Rose("-interlace line gif"), exact},
        {Rose("( rose: -negate ) gif"), exact}, // animated
        {Rose("-fuzz 30% -transparent red gif"), exact},
    };
    for (const auto& [bytes, leastPsnr] : files) {
        const Forms::IPictureDisp picture = Load(bytes);
        EXPECT_EQ(picture.Handle()->Is, Kind::Bitmap);
        EXPECT_GE(Psnr(FromPicture(picture), DecodedByMagick(Path)), leastPsnr)
            << qPrintable(Identify(Path, "%m %r %C"));
    }
}

TEST_F(LoaderTest, SixteenBitChannelsReachFullScale)
{
    // Every pixel value once, from the top down. The masks are those of red, green, blue and alpha.
    std::vector<std::uint16_t> values(65536);
    std::iota(values.begin(), values.end(), 0);
    // The 138 bytes are the file header of 14 and an info header of 124. From offset 18 they now
    // state a width of 256, a height of -256 for rows from the top down, and one plane with 16
    // bits a pixel.
    QByteArray file = Patched<int>(Rose("bmp").left(138), 18, {256, -256, 16 << 16 | 1});
    file += Patched(QByteArray(2 * 65536, 0), 0, values);

    // The first number goes into the compression field at offset 30: 0 means the fixed layout of
    // five bits a channel, and 3 means that the masks at offset 54 apply.
    const std::vector<std::pair<int, std::vector<int>>> layouts{
        {0, {0x7C00, 0x03E0, 0x001F, 0}},
        {3, {0xF800, 0x07E0, 0x001F, 0}},
        {3, {0x7C00, 0x03E0, 0x001F, 0x8000}},
    };
    for (const auto& layout : layouts) {
        const std::vector<int>& masks = layout.second;
        const Picture loaded =
            FromPicture(Load(Patched(Patched<int>(file, 30, {layout.first}), 54, masks)));
        // The loaded picture is compared with itself after its colours are replaced by the
        // expected ones, so the fourth bytes play no part.
        EXPECT_EQ(loaded, MapChannels(loaded,
                                      [&](int x, int y, int channel) {
                                          const int value = 256 * y + x;
                                          // Channels count from blue and masks from red, hence the
                                          // reversed index.
                                          const int mask = masks[2 - channel];
                                          // Without an alpha mask this holds for every pixel. With
                                          // 0x8000, pixels that lack the bit are transparent and
                                          // come out white. Otherwise a channel is scaled to its
                                          // mask: blue 16 of 31 becomes 131.6, rounded to 132.
                                          return (value & masks[3]) == masks[3]
                                                     ? qRound((value & mask) * 255.0 / mask)
                                                     : 255;
                                      }))
            << std::hex << masks[0] << ' ' << masks[3];
    }
}

TEST_F(LoaderTest, ReadsTheLargestImageOfAnIcon)
{
    // The largest size stands in the middle of the list, so taking simply the first or the last
    // image would fail.
    const Forms::IPictureDisp icon =
        Load(Rose("-resize 64x64! -define icon:auto-resize=16,48,32 ico"));
    EXPECT_EQ(icon.Handle()->Is, Kind::Icon);
    EXPECT_EQ(icon.Handle()->Appearance.size(), QSize(48, 48));
}

// Both files were exported from drawing.fodg by LibreOffice.
TEST_F(LoaderTest, PlaysBothKindsOfMetafile)
{
    // The bitmap is probed near its top and its bottom, in two colours, so that one played upside
    // down is noticed.
    const std::vector<std::tuple<const char*, QPoint, QRgb>> probes{
        {"paper", {5, 5}, 0xFFFFFFFF},         {"rectangle", {72, 72}, 0xFFFF0000},
        {"its outline", {24, 72}, 0xFF000000}, {"ellipse", {192, 72}, 0xFF00FF00},
        {"beside it", {148, 28}, 0xFFFFFFFF},  {"polygon", {312, 100}, 0xFF0000FF},
        {"line", {200, 144}, 0xFFFF8000},      {"bitmap's top", {72, 180}, 0xFFFF00FF},
        {"its bottom", {72, 250}, 0xFF00FFFF}};

    for (const char* name : {"tests/fixtures/drawing.wmf", "tests/fixtures/drawing.emf"}) {
        SCOPED_TRACE(name);
        const Forms::IPictureDisp picture = LoadPicture(ProjectFile(name));
        const QImage& image = picture.Handle()->Appearance;
        EXPECT_EQ(picture.Handle()->Is, Kind::Metafile);
        EXPECT_NEAR(image.width(), 384, 2);
        EXPECT_NEAR(image.height(), 288, 2);
        for (const auto& [what, place, colour] : probes) {
            EXPECT_EQ(image.pixel(place), colour) << what;
        }
        // The shapes of letters depend on the fonts at hand, so pixels of the text's colour are
        // counted in its area instead of probing single places.
        EXPECT_GT(std::ranges::count(FromImage(image.copy(135, 180, 220, 60)).Data, 0xFF008080),
                  300)
            << "text";
    }
}

// Each draws a red square from (20, 20) to (40, 40), in a way that LibreOffice never does.
TEST_F(LoaderTest, PlaysOtherWritersRecords)
{
    for (const char* name : {"bit_blt.wmf", "bit_blt.emf", "stretch_blt.emf", "metric_units.emf"}) {
        const Picture picture = FromPicture(LoadPicture(ProjectFile("tests/fixtures/") + name));
        // The probes lie 3 pixels inside and outside the square's edges, which leaves room for
        // small rounding differences in scale.
        EXPECT_EQ(picture.At(23, 23), 0xFFFF0000) << name;
        EXPECT_EQ(picture.At(37, 37), 0xFFFF0000) << name;
        EXPECT_EQ(picture.At(17, 30), 0xFFFFFFFF) << name;
        EXPECT_EQ(picture.At(30, 43), 0xFFFFFFFF) << name;
    }
}

TEST_F(LoaderTest, OpensPicturesBeyondQtsOwnLimit)
{
    // At one bit a pixel the BMP holds only about 4.3 MB, but as 32-bit pixels the picture takes
    // 8192 * 4200 * 4 = 137,625,600 bytes.
    QImage large(8192, 4200, QImage::Format_Mono);
    large.fill(0);
    large.save(Path, "bmp");
    EXPECT_EQ(LoadPicture(Path).Handle()->Appearance.size(), large.size());

    large.convertToFormat(QImage::Format_RGB32).save(Path, "jpeg");
    EXPECT_EQ(LoadPicture(Path).Handle()->Appearance.size(), large.size());
}

// The reason depends on how far a file gets. Its first bytes decide whether it counts as a known
// type at all, so a text that begins with BM is called damaged, while a sound PNG is refused for
// its type.
TEST_F(LoaderTest, RefusesBadFilesWithTheReason)
{
    const QByteArray bmp = Rose("bmp3");
    const QByteArray jpeg = Rose("jpeg");
    const QByteArray gif = Rose("gif");
    const QByteArray wmf = ReadFile(ProjectFile("tests/fixtures/drawing.wmf"));
    const QByteArray emf = ReadFile(ProjectFile("tests/fixtures/drawing.emf"));
    // After the two bytes of the frame marker come two of length and one of precision, and then
    // height and width. JPEG stores these with the high byte first, so the test writes 0x7070,
    // which reads the same in either order.
    const qsizetype jpegSize = jpeg.indexOf("\xFF\xC0") + 5;

    // Sizes are patched into otherwise good files, some just past a limit: 16,385 x 16,384 is one
    // column more than 2^28 pixels. The repeated rectangles take only 28,000 bytes but would fill
    // over 33 billion pixels, so the work has to be judged apart from the file's size.
    const std::vector<std::tuple<const char*, QByteArray, const char*>> files{
        {"empty", "", "这不是"},
        {"text", "Dear diary", "这不是"},
        {"PNG", Rose("png"), "这不是"},
        {"another format that Qt reads", Rose("ppm"), "这不是"},
        {"text that starts like a BMP", "BMW service booklet", "损坏"},
        {"BMP cut short", bmp.left(30), "损坏"},
        {"JPEG cut short", jpeg.left(100), "损坏"},
        {"GIF cut short", gif.left(20), "损坏"},
        {"icon cut short", Rose("ico").left(30), "损坏"},
        {"WMF cut short", wmf.left(wmf.size() - 500), "损坏"},
        {"EMF cut short", emf.left(emf.size() - 500), "损坏"},
        {"WMF record of no length", Patched<int>(wmf, 40, {0}), "损坏"},
        {"EMF record of no length", Patched<int>(emf, 4, {0}), "损坏"},
        {"negative width", Patched<int>(bmp, 18, {-70}), "损坏"},
        {"most negative height", Patched<int>(bmp, 22, {INT_MIN}), "损坏"},
        {"one column too many", Patched<int>(bmp, 18, {131'073, 1}), "太大"},
        {"BMP of too many pixels", Patched<int>(bmp, 18, {16'385, 16'384}), "太大"},
        {"JPEG of too many pixels", Patched<short>(jpeg, jpegSize, {0x7070, 0x7070}), "太大"},
        {"GIF of too many pixels", Patched<short>(gif, 6, {30'000, 30'000}), "太大"},
        {"one zigzag with a wide pen", ReadFile(ProjectFile("tests/fixtures/dotted_zigzag.wmf")),
         "太复杂"},
        {"many large rectangles", WmfRepeating(2000, {0x041B, 4095, 4095, 0, 0}), "太复杂"},
        {"a bitmap that claims 16,000 pixels a side",
         WmfRepeating(1, {0x0940, 0, 0, 0, 0, 9, 9, 0, 0, 12, 0, 16'000, 16'000, 1, 24}), "太复杂"},
    };
    for (const auto& [what, bytes, reason] : files) {
        WriteFile(Path, bytes);
        EXPECT_TRUE(Matches(ReasonForRefusing(Path), QString(".*%1.*").arg(reason))) << what;
    }

    // Opening a pipe that has no writer would normally block, so the loader must find out what the
    // path is before it opens it.
    const QString pipe = Folder.filePath("pipe");
    ASSERT_EQ(mkfifo(qPrintable(pipe), 0600), 0);
    EXPECT_TRUE(Matches(ReasonForRefusing(pipe), ".*普通文件.*"));
    EXPECT_TRUE(Matches(ReasonForRefusing(Folder.path()), ".*普通文件.*"));
    EXPECT_TRUE(Matches(ReasonForRefusing(Folder.filePath("missing")), ".*不存在.*"));
}

TEST_F(LoaderTest, AFileCutShortInItsPixelsShowsNoStaleMemory)
{
    // With the second, Qt finds out only while decoding that the pixels have an alpha channel.
    const QByteArray withAlpha = Patched<int>(Rose("-alpha on bmp"), 30, {0});
    for (const auto& [whole, missing] :
         {std::pair(Rose("bmp3"), 0xFF000000), {withAlpha, 0xFFFFFFFF}}) {
        const Picture rose = FromPicture(Load(whole));
        // These BMPs store their rows from the bottom up, so half a file still has the last row,
        // 45, but not row 5. The missing rows must have a fixed colour: black, or white where they
        // count as transparent.
        const Picture part = FromPicture(Load(whole.left(whole.size() / 2)));
        EXPECT_EQ(part.At(30, 45), rose.At(30, 45));
        EXPECT_EQ(part.At(30, 5), missing);
    }
}

TEST_F(LoaderTest, APictureIsItsPixelsAlone)
{
    QImage tagged(4, 4, QImage::Format_RGB32);
    tagged.fill(Qt::red);
    tagged.setColorSpace(QColorSpace::AdobeRgb);
    tagged.setText("Description", "private");
    // Qt reads a name ending in @2x as a picture of double density. The file also carries a colour
    // profile and a text, and the loader has to drop all three.
    tagged.save(Folder.filePath("a@2x.jpg"));

    const QImage loaded = LoadPicture(Folder.filePath("a@2x.jpg")).Handle()->Appearance;
    EXPECT_EQ(loaded.devicePixelRatio(), 1);
    EXPECT_FALSE(loaded.colorSpace().isValid());
    EXPECT_EQ(loaded.text(), "");
}

} // namespace
