/*
 * Runs the filter dialog from the menus and checks it against the filters themselves. The expected
 * picture comes from calling a filter directly on the global surface, after which the dialog's
 * sliders are moved to the same values by key presses. Both ways share that one surface, so the
 * direct call has to finish and restore it before the dialog opens. The tests also cover how
 * previews are gathered, undone, kept with OK, and abandoned when memory runs out.
 */
#include "filters/effect_adjustments.h"
#include "filters/filters.h"
#include "surface/global.h"
#include "tests/windows/window_test.h"
#include "ui/filter_dialog/filter_window.h"

#include <QApplication>

using namespace Testing;
using namespace Filter;
using Ui::FilterWindow;

namespace {

class FilterDialogTest : public WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        Open(Unfiltered);
    }

    void Use(const char* menu, const char* item, const std::function<void(FilterWindow&)>& use)
    {
        // The callback refers to the caller's function, which works because the click returns only
        // after the dialog has ended.
        User.Add([&](QDialog& dialog) { use(dynamic_cast<FilterWindow&>(dialog)); });
        Click(menu, item);
    }

    Picture Filtered(const std::function<void()>& filter) const
    {
        SetSurface(Unfiltered);
        filter();
        Picture result = SurfaceNow();
        // Puts the starting pixels back, as the next dialog begins from what the surface holds.
        // The canvas is not touched.
        SetSurface(Unfiltered);
        return result;
    }

    static void Press(QPushButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

    /// The zoom blur's centre rounds down across, to 22, and up downward, to 16.
    const Picture Unfiltered = Opaque(RandomPicture(45, 31));
};

/// Each row that is shown, as "name min..max value".
QString RowsOf(const FilterWindow& dialog)
{
    // Hidden rows are left out, so a dialog without a command gives an empty string. On the way,
    // each visible label is checked against its slider.
    QStringList rows;
    for (const FilterWindow::Row& row : dialog.Rows) {
        if (row.Panel->isVisible()) {
            EXPECT_EQ(row.LblValue->text(), QString::number(row.Slider->value()));
            rows << QString("%1 %2..%3 %4")
                        .arg(row.LblName->text())
                        .arg(row.Slider->minimum())
                        .arg(row.Slider->maximum())
                        .arg(row.Slider->value());
        }
    }
    return rows.join(", ");
}

void ExpectLaidOut(const FilterWindow& dialog, int rows, bool longNames)
{
    // The count of rows, from 1 to 3, picks the design: two rows give a height of 138 and put the
    // buttons at 96. Another count makes at() throw.
    EXPECT_EQ(dialog.size(), QSize(361, std::array{102, 138, 175}.at(rows - 1)));
    EXPECT_EQ(dialog.PicOkCancel->pos(), QPoint(192, std::array{56, 96, 136}.at(rows - 1)));
    for (const FilterWindow::Row& row : std::span(dialog.Rows).first(rows)) {
        EXPECT_LE(row.LblName->sizeHint().width(), row.LblName->width());
        EXPECT_LE(row.LblName->width(), row.Slider->x());
        // Sliders begin at 40 unless the names need more room. Their right edge stays at 305
        // either way, so a longer name makes the slider shorter.
        EXPECT_EQ(row.Slider->x() == 40, !longNames);
        EXPECT_EQ(row.Slider->x() + row.Slider->width(), 305);
    }
}

TEST_F(FilterDialogTest, EachCommandSetsUpItsSlidersAndHandsTheirValuesToItsFilter)
{
    struct Command {
        const char* Menu;
        const char* Item;
        QString Rows;
        std::function<void()> AfterSteps; ///< The sliders go 1, 2 and 3 steps down, if they can.
    };
    std::int32_t radius = 9;
    // The arguments are the starting values after the steps. Zoom blur starts at 40 and 40 and so
    // gets 39 and 38, followed by the centre of the 45 x 31 picture.
    const std::vector<Command> commands{
        {"GDIP滤镜", "高斯模糊", "半径： 0..255 10", [] { GaussianBlurEffect(9); }},
        {"GDIP滤镜", "USM锐化", "半径： 0..255 10, 数量 0..100 100", [] { SharpenEffect(9, 98); }},
        {"GDIP滤镜", "色相/饱和度", "色相 -180..180 0, 饱和度 -100..100 0, 亮度 -100..100 0",
         [] { HueSaturationEffect(-1, -2, -3); }},
        {"GDIP滤镜", "亮度/对比度", "亮度 -255..255 0, 对比度 -100..100 0",
         [] { BrightnessContrastEffect(-1, -2); }},
        {"GDIP滤镜", "色彩平衡",
         "CyanRed -100..100 0, MagentaGreen -100..100 0, YellowBlue -100..100 0",
         [] { ColorBalanceEffect(-1, -2, -3); }},
        {"GDIP滤镜", "色阶", "高光 0..100 0, 中间调 -100..100 0, 暗调 0..100 0",
         [] { LevelsEffect(1, -2, 3); }},
        {"GDIP滤镜", "着色", "色相 -180..180 0, 数量 -100..100 0", [] { TintEffect(-1, -2); }},
        {"滤镜(&F)", "方框模糊", "半径： 0..255 10", [&] { BoxBlur(radius); }},
        {"滤镜(&F)", "缩放模糊", "半径： 1..255 40, 数量 1..200 40",
         [] { ZoomBlur(39, 38, 22, 16); }},
        {"滤镜(&F)", "马赛克", "半径： 2..100 10", [] { Mosaic(9); }},
    };
    for (const Command& command : commands) {
        SCOPED_TRACE(command.Item);
        // This also resets the surface, so every command starts from the unfiltered pixels and not
        // from the result that the previous round kept with OK.
        const Picture expected = Filtered(command.AfterSteps);
        const QString caption = Window->windowTitle();

        Use(command.Menu, command.Item, [&](FilterWindow& dialog) {
            // Rows are separated by commas, so one comma means two rows.
            const int rows = static_cast<int>(command.Rows.count(',')) + 1;
            EXPECT_EQ(RowsOf(dialog), command.Rows);
            ExpectLaidOut(dialog, rows, command.Rows.startsWith("CyanRed"));
            EXPECT_TRUE(Matches(dialog.windowTitle(), ReadoutPattern));

            for (int row = 0; row < rows; ++row) {
                QSlider* slider = dialog.Rows[row].Slider;
                // A slider at its minimum can only go up. That is why the three zeros of 色阶 end as
                // 1, -2 and 3: its first and third sliders start at their minimum, the second does
                // not.
                const Qt::Key key =
                    slider->value() == slider->minimum() ? Qt::Key_Right : Qt::Key_Left;
                for (int step = 0; step <= row; ++step) {
                    QTest::keyClick(slider, key);
                }
                EXPECT_EQ(dialog.Rows[row].LblValue->text(), QString::number(slider->value()));
            }
            // While the dialog is open the readout belongs in its own title, and the window's
            // caption changes only after OK.
            EXPECT_EQ(Window->windowTitle(), caption);
            Press(dialog.CmdOk); // At once, while the preview of the last step is still to come.
        });

        EXPECT_EQ(SurfaceNow(), expected);
        EXPECT_EQ(Shown(), expected);
        // Commands of the GDIP滤镜 menu replace the caption with their readout, and those of the
        // other menu add it to the caption they found.
        const bool appends = QString(command.Menu) != "GDIP滤镜";
        EXPECT_TRUE(Matches(Window->windowTitle(), (appends ? caption : "") + ReadoutPattern));
    }
}

TEST_F(FilterDialogTest, OnlyOkKeepsThePreview)
{
    const Picture tiled = Filtered([] { Mosaic(10); });
    Use("滤镜(&F)", "马赛克", [&](FilterWindow& dialog) {
        // The first preview is there as soon as the dialog is, made with the slider's starting
        // value of 10.
        EXPECT_EQ(Shown(), tiled);
        // Neither Return nor Escape may end the dialog, whichever control has the focus, so that
        // only a click decides.
        for (QWidget* focused :
             std::vector<QWidget*>{dialog.Rows[0].Slider, dialog.CmdOk, dialog.CmdCancel}) {
            focused->setFocus();
            QTest::keyClick(focused, Qt::Key_Return);
            QTest::keyClick(focused, Qt::Key_Escape);
            EXPECT_TRUE(dialog.isVisible());
        }
        Press(dialog.CmdOk);
    });
    EXPECT_EQ(Shown(), tiled);

    // The cancel button and the close box have to undo the preview alike, back to the mosaic kept
    // above and not to the picture first opened.
    for (const bool closeBox : {false, true}) {
        Use("GDIP滤镜", "色阶", [&](FilterWindow& dialog) {
            // Even with its sliders at 0 this command changes the picture, so a preview left
            // behind would show in the comparisons below.
            EXPECT_NE(Shown(), tiled);
            QTest::keyClick(dialog.Rows[1].Slider, Qt::Key_End);
            closeBox ? void(dialog.close()) : Press(dialog.CmdCancel);
        });
        QApplication::processEvents(); // No preview may follow the dialog's end.
        EXPECT_EQ(SurfaceNow(), tiled);
        EXPECT_EQ(Shown(), tiled);
    }
}

TEST_F(FilterDialogTest, ABurstOfStepsCostsOnePreviewThatStartsFromTheBackup)
{
    struct PaintCounter : QObject {
        int Count = 0;
        bool eventFilter(QObject* /*watched*/, QEvent* event) override
        {
            Count += event->type() == QEvent::Paint ? 1 : 0;
            // Returning false lets the event go on to the canvas, which still paints as usual.
            return false;
        }
    } paints;
    // One page step of 10 and forty single steps make 50. A preview built on the earlier one
    // instead of the backup would brighten by 10 and then by 50 again.
    const Picture expected = Filtered([] { BrightnessContrastEffect(50, 0); });

    Use("GDIP滤镜", "亮度/对比度", [&](FilterWindow& dialog) {
        QTest::keyClick(dialog.Rows[0].Slider, Qt::Key_PageUp);
        // Previews wait in the event queue, so this delivers the one that the key press asked for.
        QApplication::sendPostedEvents();
        EXPECT_NE(SurfaceNow(), Unfiltered);

        Window->Canvas->installEventFilter(&paints);
        for (int step = 0; step < 40; ++step) {
            QTest::keyClick(dialog.Rows[0].Slider, Qt::Key_Right);
        }
        QApplication::sendPostedEvents();
        // Forty steps were made before the queue was emptied, and they may cost a single repaint
        // between them.
        EXPECT_EQ(paints.Count, 1);
        EXPECT_EQ(Shown(), expected);
        Press(dialog.CmdCancel);
    });
}

TEST_F(FilterDialogTest, AnUnknownKeyLeavesTheDesignAndRunsNothing)
{
    User.Add([](QDialog& shown) {
        const auto& dialog = dynamic_cast<FilterWindow&>(shown);
        EXPECT_EQ(RowsOf(dialog), "");
        EXPECT_EQ(dialog.size(), QSize(357, 173));
        EXPECT_EQ(dialog.PicOkCancel->pos(), QPoint(192, 136));
        EXPECT_TRUE(Matches(dialog.windowTitle(), ReadoutPattern));
        Press(dialog.CmdOk);
    });
    // The dialog looks up its command under this global name, so it has to be set before the
    // dialog is made. With no match, no row is shown, the size stays at 357 x 173, and OK changes
    // nothing.
    Global::FilterName = "boxblur";
    Ui::FrmFilter(*Window->Canvas).ShowModal();
    EXPECT_EQ(Shown(), Unfiltered);
}

#ifndef __SANITIZE_ADDRESS__
TEST_F(FilterDialogTest, APreviewWithoutMemoryEndsTheCommandAndLosesNothing)
{
    // So wide that the largest radius needs 130 MB of scratch rows, where the first needs 45 MB.
    const Picture wide = Opaque(RandomPicture(65'536, 500));
    Open(wide);
    const QString caption = Window->windowTitle();

    User.Add([](QDialog& shown) {
        // Set only once the dialog is open, so the first preview succeeds and the one for the
        // largest radius fails. The limit is lifted when the callback returns.
        const auto limit = ScopedLimit::SpareMemory(20'000'000);
        QTest::keyClick(dynamic_cast<FilterWindow&>(shown).Rows[0].Slider, Qt::Key_End);
        QApplication::sendPostedEvents();
    });
    // Nothing presses OK or Cancel here: the failed preview itself has to close the dialog,
    // restore the pixels and lead to this message.
    User.AddMessage("内存不足.*");
    Click("GDIP滤镜", "高斯模糊");

    EXPECT_EQ(SurfaceNow(), wide);
    EXPECT_EQ(FromPicture(Window->Canvas->Image()), wide);
    EXPECT_EQ(Window->windowTitle(), caption);
}
#endif

} // namespace
