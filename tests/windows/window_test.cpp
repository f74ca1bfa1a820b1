/*
 * Plays the user for the window tests: it opens menus, presses shortcuts and answers modal dialogs
 * with synthetic events. Answers polls on a timer, because a modal dialog holds up the code that
 * opened it, and hands each new dialog to the next queued answer. An answer must therefore be
 * queued before the command that opens its dialog. WindowTest builds a window for each test and
 * makes it active before using menus and shortcuts.
 */
#include "tests/windows/window_test.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace Testing {
namespace {

QAction* Find(const QWidget& menu, const QString& caption)
{
    for (QAction* action : menu.actions()) {
        if (action->text() == caption) {
            return action;
        }
    }
    // Throwing ends the search with a clear message, as callers use the result without a null
    // check.
    throw std::runtime_error("No menu item " + caption.toStdString());
}

} // namespace

testing::AssertionResult Matches(const QString& text, const QString& pattern)
{
    // The pattern must cover the whole text, and a dot also matches a line break, so a message may
    // have several lines.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern),
                                        QRegularExpression::DotMatchesEverythingOption);
    return testing::AssertionResult(expression.match(text).hasMatch()) << text.toStdString();
}

void Answers::Poll()
{
    // The next look is booked first, because an answer may itself bring up a dialog.
    QTimer::singleShot(5, &Context, [this] { Poll(); });

    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isActiveWindow() || dialog->property("answered").toBool()) {
        return;
    }
    // Marked before the answer runs, since the answer may process events and let Poll see the same
    // dialog again.
    dialog->setProperty("answered", true);
    if (Pending.empty()) {
        ADD_FAILURE() << "An unexpected dialog: " << dialog->windowTitle().toStdString();
    } else {
        // Taken off the queue before the call, so that a dialog opened by this answer gets the
        // next one.
        const auto answer = std::move(Pending.front());
        Pending.pop_front();
        answer(*dialog);
    }
    if (dialog->isVisible()) {
        // Rejecting the dialog lets the code waiting on it go on, so the test fails instead of
        // hanging.
        ADD_FAILURE() << "A dialog was left open: " << dialog->windowTitle().toStdString();
        dialog->reject();
    }
}

void Answers::AddMessage(const QString& pattern, const QString& button)
{
    Add([=](QDialog& dialog) {
        auto* box = qobject_cast<QMessageBox*>(&dialog);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(Matches(box->text(), pattern));
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text().startsWith(button)) {
                QTest::mouseClick(candidate, Qt::LeftButton);
            }
        }
    });
}

void Answers::AddFile(const QString& path, const QString& type)
{
    Add([=](QDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_TRUE(types && name);
        if (!type.isEmpty()) {
            // Home goes to the first type and each Down moves one on, so index 2 takes two
            // presses. An unknown type has index -1: no Down is sent, and the check below fails.
            QTest::keyClick(types, Qt::Key_Home);
            for (int step = 0; step < types->findText(type); ++step) {
                QTest::keyClick(types, Qt::Key_Down);
            }
            EXPECT_EQ(types->currentText(), type);
        }
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

void WindowTest::SetUp()
{
    GdiplusTest::SetUp();
    Window = std::make_unique<Ui::FrmMain>();
    Window->show();
    AwaitFocus();
}

void WindowTest::TearDown()
{
    // The window goes first, before the base class tears down what it set up.
    Window.reset();
    GdiplusTest::TearDown();
}

// After a dialog that was answered faster than any user could, Qt may be left with no active
// window.
void WindowTest::AwaitFocus()
{
    const auto claimFocus = [this] {
        if (QApplication::activeWindow() != Window.get()) {
            Window->activateWindow();
        }
        return QApplication::activeWindow() == Window.get();
    };
    ASSERT_TRUE(QTest::qWaitFor(claimFocus, 30'000));
}

QMenu* WindowTest::DropDown(const QString& caption)
{
    AwaitFocus();
    QMenuBar* bar = Window->menuBar();
    QAction* top = Find(*bar, caption);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
    return top->menu();
}

void WindowTest::Click(const QString& menu, const QString& item)
{
    QMenu* dropped = DropDown(menu);
    ASSERT_TRUE(dropped->isVisible());
    QTest::mouseClick(dropped, Qt::LeftButton, {},
                      dropped->actionGeometry(Find(*dropped, item)).center());
}

void WindowTest::PressCtrl(Qt::Key key)
{
    AwaitFocus();
    QTest::keyClick(Window.get(), key, Qt::ControlModifier);
}

void WindowTest::Open(const QString& path)
{
    // Queued first, because the shortcut may not return until the dialog has closed.
    User.AddFile(path);
    PressCtrl(Qt::Key_O);
}

void WindowTest::Open(const Picture& picture)
{
    const QString path = Folder.filePath("picture.bmp");
    ASSERT_TRUE(ToPicture(picture).Handle()->Appearance.save(path));
    Open(path);
}

Picture WindowTest::Shown() const
{
    return FromImage(Window->Canvas->grab().toImage());
}

} // namespace Testing
