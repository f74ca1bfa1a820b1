/*
 * Starts the program on three simulated machines and checks the notice, the main window, the
 * starting picture and the state after closing. A queued answer dismisses the notice, and no main
 * window may exist before that. Each round must end with the window gone, because the next one
 * searches the top-level widgets again.
 */
#include "platform/system/machine.h"
#include "surface/global.h"
#include "surface/startup.h"
#include "tests/windows/window_test.h"

#include <QApplication>
#include <QMenuBar>
#include <QMessageBox>

using namespace Testing;
using SystemApi::Machine;

namespace {

Ui::FrmMain* MainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* found = dynamic_cast<Ui::FrmMain*>(window)) {
            return found;
        }
    }
    return nullptr;
}

void AcknowledgeNotice(QDialog& dialog)
{
    const auto& box = dynamic_cast<QMessageBox&>(dialog);
    EXPECT_EQ(box.windowTitle(), "Talvenor");
    EXPECT_EQ(box.icon(), QMessageBox::NoIcon);
    EXPECT_EQ(box.standardButtons(), QMessageBox::Ok);
    EXPECT_EQ(MainWindow(), nullptr);
    QTest::keyClick(&dialog, Qt::Key_Return);
}

TEST(StartUpTest, ShowsTheNoticeAndThenTheMainWindowOnAnyMachine)
{
    for (const Machine machine :
         {Machine{.HasGdiplus11 = false}, Machine{.GdiplusStarts = false}, Machine{}}) {
        SystemApi::ThisMachine = machine;
        // Queued before Main runs, so that the answer is there when the notice comes up.
        Answers user;
        user.Add(AcknowledgeNotice);
        Utility::Main();

        Ui::FrmMain* window = MainWindow();
        ASSERT_NE(window, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        EXPECT_EQ(window->menuBar()->actions().last()->isEnabled(), machine.HasGdiplus11);
        EXPECT_EQ(Global::GdipBitmap != nullptr, machine.GdiplusStarts);
        EXPECT_EQ(SurfaceNow(), DecodedByMagick(ProjectFile("resources/start.bmp")));

        QTest::keyClick(window, Qt::Key_Q, Qt::ControlModifier);
        // Closing deletes the window, but possibly only once events are processed, hence the wait.
        ASSERT_TRUE(QTest::qWaitFor([] { return MainWindow() == nullptr; }));
        // GDI+ refusing the call shows that it is not left running after the window closes.
        SystemApi::GpBitmap* bitmap = nullptr;
        EXPECT_EQ(SystemApi::GdipCreateBitmapFromHBITMAP(nullptr, nullptr, &bitmap),
                  SystemApi::Status::GdiplusNotInitialized);
    }
}

} // namespace
