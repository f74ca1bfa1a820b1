/*
 * Takes arbitrary bytes through the program: they are written to a file, loaded as a picture, put
 * on the global surface, filtered, drawn back onto the canvas and saved. The application, GDI+ and
 * the temporary folder are set up once, in Workbench, and shared by later calls. A checksum of the
 * input picks the filter, its argument and the output format, so the same bytes make the same
 * choices.
 */
#include "tests/fuzz/fuzz_pictures.h"

#include "export/save_image.h"
#include "filters/effect_adjustments.h"
#include "filters/filters.h"
#include "platform/forms/application.h"
#include "platform/forms/picture_box.h"
#include "platform/forms/picture_loader.h"
#include "surface/global.h"
#include "surface/surface.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <array>

using namespace Filter;

namespace {

/// Larger pictures are only loaded: filtering them would take the time of thousands of runs.
constexpr int MostPixelsToFilter = 256 * 256;

// The value passed in lies between 0 and 255, being the upper byte of a 16-bit checksum. It also
// yields sample counts and divisors of zero, so the filters meet senseless arguments too.
constexpr std::array<void (*)(std::int32_t), 12> Filters{
    [](std::int32_t) { Grayscale(); },
    [](std::int32_t) { CountColors(); },
    [](std::int32_t) { RobertsEdge(); },
    [](std::int32_t) { FindEdges(); },
    [](std::int32_t value) { BoxBlur(value); },
    [](std::int32_t value) { Mosaic(value); },
    [](std::int32_t value) { ZoomBlur(value % 16, value, value, 3); },
    [](std::int32_t value) {
        Convolve({value, 0, 0, 0, -value, 1, 2, 3}, value, value - 9);
    },
    [](std::int32_t value) { SharpenEffect(value, value); },
    [](std::int32_t value) { HueSaturationEffect(value - 128, 128 - value, value / 4); },
    [](std::int32_t value) { LevelsEffect(value, 128 - value, value / 2); },
    [](std::int32_t value) { TintEffect(value - 128, value); },
};

struct Workbench {
    Workbench()
    {
        // Has to precede StartApplication, because Qt picks its platform when the application is
        // constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        // Never destroyed: by the time that statics are, Qt's own are gone.
        static const QApplication* const application = Forms::StartApplication().release();
        Q_UNUSED(application);
        const SystemApi::GdiplusStartupInput input{.GdiplusVersion = 1};
        SystemApi::GdiplusStartup(&Global::GdipToken, &input, nullptr);
        Global::GdipEffectsAvailable = true;
    }

    QTemporaryDir Folder;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Workbench workbench;
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    QFile file(workbench.Folder.filePath("in"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes.toByteArray()) != bytes.size()) {
        std::abort();
    }
    // Closing flushes the bytes before the loader opens the file by name.
    file.close();

    Forms::PictureBox canvas;
    try {
        // A PictureError is a proper answer to a broken file; another exception would escape and
        // stop the run.
        canvas.SetPicture(Forms::LoadPicture(file.fileName()));
    } catch (const Forms::PictureError&) {
        return 0;
    }
    if (canvas.width() * canvas.height() > MostPixelsToFilter) {
        return 0;
    }

    // The choices come from a checksum, so that the input stays an ordinary picture file.
    const std::size_t choice = qChecksum(bytes);
    LoadSurface(canvas.Picture(), Global::ImageData);
    // For a checksum of 0x1234, 4660 / 4 % 12 = 1 selects CountColors, 0x12 = 18 is the value and
    // 4660 % 4 = 0 selects FormatBmp.
    Filters[choice / 4 % Filters.size()](static_cast<std::int32_t>(choice >> 8));
    Utility::DrawSurface(canvas.hDC(), Global::ImageData);
    Utility::SaveImage(canvas.Image(), workbench.Folder.filePath("out").toStdU16String(),
                       static_cast<std::int32_t>(choice % 4) + Utility::FormatBmp, 10);
    return 0;
}
