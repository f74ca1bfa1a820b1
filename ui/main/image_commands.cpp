// The three menus of the main window that work on the picture.

#include "ui/main/frm_main.h"

#include "filters/filters.h"
#include "surface/global.h"

namespace Ui {
namespace {

// The ring of zeros narrows the 5 by 5 kernel to its middle nine cells. Their weights add up to 9,
// the number passed last, so change the two together.
void MeanOfThreeByThree()
{
    // clang-format off
    constexpr Filter::Kernel kernel{0, 0, 0, 0, 0,
                                    0, 1, 1, 1, 0,
                                    0, 1, 1, 1, 0,
                                    0, 1, 1, 1, 0,
                                    0, 0, 0, 0, 0};
    // clang-format on
    Filter::Convolve(kernel, 0, 9);
}

} // namespace

std::vector<FrmMain::MenuItem> FrmMain::Adjust()
{
    return {
        {"反色", Timed(Readout::Replace, Filter::Invert)},
        {"去色", Timed(Readout::Replace, Filter::Desaturate)},
        {"灰度", Timed(Readout::Replace, Filter::Grayscale)},
    };
}

std::vector<FrmMain::MenuItem> FrmMain::Filters()
{
    // The count survives because RunTimedCommand reads the caption after the work has run: with
    // Append, a count of 1234 stays in front of the time, while Replace would drop it.
    const auto showCount = [this] { setWindowTitle(QString::number(Filter::CountColors())); };
    // Append keeps the old caption, so running several of these in a row lengthens it, one readout
    // after another.
    return {
        {"方框模糊", Timed(Readout::Append, DialogFor("BoxBlur"))},
        {"缩放模糊", Timed(Readout::Append, DialogFor("ZoomBlur"))},
        {"Roberts边缘检测", Timed(Readout::Append, Filter::RobertsEdge)},
        {"马赛克", Timed(Readout::Append, DialogFor("Mosaic"))},
        {"卷积", Timed(Readout::Append, MeanOfThreeByThree)},
        {"寻找边缘", Timed(Readout::Append, Filter::FindEdges)},
        {"计数", Timed(Readout::Append, showCount)},
    };
}

std::vector<FrmMain::MenuItem> FrmMain::GdipFilter()
{
    // The measured time spans the whole ShowModal call, not just the filter.
    return {
        {"高斯模糊", Timed(Readout::Replace, DialogFor("GaussianBlur"))},
        {"USM锐化", Timed(Readout::Replace, DialogFor("Sharpen"))},
        {"色相/饱和度", Timed(Readout::Replace, DialogFor("HLS"))},
        {"亮度/对比度", Timed(Readout::Replace, DialogFor("AdjustBrightnessAndContrast"))},
        {"色彩平衡", Timed(Readout::Replace, DialogFor("ColorBalance"))},
        {"色阶", Timed(Readout::Replace, DialogFor("Level"))},
        {"着色", Timed(Readout::Replace, DialogFor("Tint"))},
    };
}

std::function<void()> FrmMain::Timed(Readout mode, std::function<void()> work)
{
    // Nothing runs while the menus are built; the closure owns `work` but holds only a pointer to
    // the window, which must outlive it.
    return [this, mode, work = std::move(work)] { RunTimedCommand(*this, mode, *Canvas, work); };
}

std::function<void()> FrmMain::DialogFor(const char* key)
{
    // Only the pointer `key` is captured, so it must stay valid until the click, as string
    // literals do. One dialog serves every key, so the name is set before it opens.
    return [this, key] {
        Global::FilterName = key;
        FilterDialog.ShowModal();
    };
}

} // namespace Ui
