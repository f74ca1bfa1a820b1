// Times every filter, and its yardstick, in one run on the same pixels.

#include "bench/cases.h"
#include "bench/photograph.h"
#include "bench/ratio_table.h"
#include "filters/effect_adjustments.h"
#include "filters/filters.h"
#include "platform/forms/application.h"
#include "platform/forms/picture_box.h"
#include "surface/global.h"
#include "surface/surface.h"

#include <QApplication>

#include <algorithm>

using namespace Bench;
using namespace Filter;

namespace {

constexpr QSize TwelveMegapixels(4000, 3000);
constexpr int Repetitions = 15;

// Own.Name and Yardstick are the keys by which the ratio table looks up medians, so Yardstick must
// match the name of a registered yardstick exactly. Limit is the largest accepted quotient of the
// two times: 1.5 means at most half as long again.
struct Row {
    Case Own;
    double Limit;
    const char* Yardstick;
};

/// The unfiltered surface.
Pixels::Buffer<std::uint8_t> Backup;

void Restore()
{
    // Copies into the existing surface without resizing it, so both must have the same size.
    // LoadPhotograph makes sure of that by filling Backup from the surface.
    std::ranges::copy(Backup, Global::ImageData.begin());
}

// BoxBlur takes its radius by reference and writes the limited value back, so a literal needs this
// copy to bind to.
void BoxBlurOf(std::int32_t radius)
{
    BoxBlur(radius);
}

// clang-format off
std::vector<Row> Rows(Forms::PictureBox& canvas)
{
    // Only 20 of the 25 coefficients are listed. The last row is filled with zeros, which centres
    // the 3 × 3 block of ones. Dividing by 9 then gives the mean.
    constexpr Kernel mean{0, 0, 0, 0, 0,  0, 1, 1, 1, 0,  0, 1, 1, 1, 0,  0, 1, 1, 1, 0};
    // The centre is worked out at each call, so the same case fits both picture sizes.
    const auto zoom = [] { ZoomBlur(40, 40, Global::ImageWidth / 2, Global::ImageHeight / 2); };
    // Holds the canvas by reference, so the rows must not outlive it.
    const auto aroundPreview = [&canvas] {
        Restore();
        Utility::DrawSurface(canvas.hDC(), Global::ImageData);
        canvas.Refresh();
    };
    return {
        {{"Invert", Invert}, 1.5, "memcpy"},
        {{"Desaturate", Desaturate}, 1.5, "memcpy"},
        {{"Grayscale", Grayscale}, 1.5, "memcpy"},
        {{"CountColors", CountColors}, 5, "memcpy"},
        {{"ZoomBlur, 40 samples, amount 40", zoom}, 80, "memcpy"},
        {{"BoxBlur, radius 10", [] { BoxBlurOf(10); }}, 1, "blur 20 × 20"},
        {{"BoxBlur, radius 200", [] { BoxBlurOf(200); }}, 1, "blur 400 × 400"},
        {{"RobertsEdge", RobertsEdge}, 1, "2 absdiff, add"},
        {{"FindEdges", FindEdges}, 1, "2 Sobel, magnitude, convertTo"},
        {{"Mosaic, cell 10", [] { Mosaic(10); }}, 1, "resize down and up"},
        {{"Convolve, 3 × 3 mean", [=] { Convolve(mean, 0, 9); }}, 1, "filter2D"},
        {{"Gaussian blur, radius 10", [] { GaussianBlurEffect(10); }}, 1, "GaussianBlur 21 × 21"},
        {{"Gaussian blur, radius 255", [] { GaussianBlurEffect(255); }}, 2.5, "GaussianBlur 21 × 21"},
        {{"Sharpen, radius 10", [] { SharpenEffect(10, 100); }}, 1, "GaussianBlur, addWeighted"},
        {{"Hue, saturation, lightness", [] { HueSaturationEffect(30, -50, 20); }}, 1, "cvtColor to HLS and back"},
        {{"Brightness, contrast", [] { BrightnessContrastEffect(10, 50); }}, 1, "LUT"},
        {{"Colour balance", [] { ColorBalanceEffect(40, 10, -30); }}, 1, "LUT"},
        {{"Levels", [] { LevelsEffect(80, 10, 40); }}, 1, "LUT"},
        {{"Tint", [] { TintEffect(60, 50); }}, 1, "LUT"},
        {{"A preview's restore, paint, refresh", aroundPreview}, 3, "memcpy"},
    };
}
// clang-format on

void LoadPhotograph(Forms::PictureBox& canvas, QSize size)
{
    // Repetitions and neighbouring benchmarks of the same size share one picture. Backup is taken
    // here, before a filter has touched the new surface.
    if (canvas.size() != size) {
        canvas.SetPicture(Photograph(size.width(), size.height()));
        LoadSurface(canvas.Picture(), Global::ImageData);
        Backup = Global::ImageData;
        // Handles the events that the new picture has caused now, so that they don't fall into a
        // timed run.
        QApplication::processEvents();
    }
}

/// Every timed run follows an untimed one, and starts from the unfiltered photograph.
void Register(Case timed, Forms::PictureBox& canvas, QSize size)
{
    // Only Run is moved out of the case, so its Name can still be read below.
    const auto body = [run = std::move(timed.Run), &canvas, size](benchmark::State& state) {
        LoadPhotograph(canvas, size);
        run();
        Restore();
        while (state.KeepRunning()) {
            run();
        }
    };
    // The surface is restored once before the loop, so a second iteration would filter filtered
    // pixels. The samples therefore come from repetitions, each of which runs the whole body
    // again. They also make the library report the median that RatioTable collects.
    benchmark::RegisterBenchmark(timed.Name.c_str(), body)
        ->Iterations(1)
        ->Repetitions(Repetitions)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const auto application = Forms::StartApplication();
    std::uint32_t token = 0;
    const SystemApi::GdiplusStartupInput input{.GdiplusVersion = 1};
    // GDI+ must be started before the effects run.
    SystemApi::GdiplusStartup(&token, &input, nullptr);

    QWidget window;
    // Declared after its parent, so it is destroyed first and the window does not try to delete an
    // object on the stack.
    Forms::PictureBox canvas(&window);
    window.resize(850, 575);
    window.show();

    std::vector<Case> yardsticks;
#ifdef TALVENOR_BENCH_OPENCV
    // Without OpenCV, rows with such a yardstick still run, but their ratio is not a number and
    // never counts as short.
    yardsticks = OpenCvYardsticks();
#endif
    yardsticks.push_back({"memcpy", Restore});
    for (const Case& yardstick : yardsticks) {
        Register(yardstick, canvas, TwelveMegapixels);
    }

    std::vector<Target> targets;
    for (const auto& [own, limit, yardstick] : Rows(canvas)) {
        Register(own, canvas, TwelveMegapixels);
        targets.push_back({own.Name, limit, yardstick});
    }
    // Twice the width and height is 8000 × 6000, four times the pixels. Registering these after
    // all the smaller cases avoids switching pictures back and forth.
    for (const Row& row : Rows(canvas)) {
        Register({row.Own.Name + RatioTable::Large, row.Own.Run}, canvas, 2 * TwelveMegapixels);
    }

    RatioTable table(targets);
    benchmark::RunSpecifiedBenchmarks(&table);
}
