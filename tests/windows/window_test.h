#pragma once

#include "tests/support/files.h"
#include "ui/main/frm_main.h"

#include <QTemporaryDir>
#include <QTest>

#include <deque>

namespace Testing {

/// A timing readout, as a regular expression.
inline const QString ReadoutPattern = R"(算法执行时间: (0|[1-9]\d*)(\.\d{0,3}[1-9])? ms)";

testing::AssertionResult Matches(const QString& text, const QString& pattern);

/// Plays the user's side of modal dialogs. Each dialog that comes up is handed to the next answer
/// in line. A dialog without an answer fails the test, and so does an answer without a dialog.
class Answers {
public:
    Answers() { Poll(); }
    ~Answers() { EXPECT_TRUE(Pending.empty()) << "A dialog did not come up."; }

    void Add(std::function<void(QDialog&)> answer) { Pending.push_back(std::move(answer)); }

    /// Expects a message box whose text matches, and presses its button of that caption.
    void AddMessage(const QString& pattern, const QString& button = "确定");

    /// Expects a file dialog. Picks the file type if one is given, and enters the path.
    void AddFile(const QString& path, const QString& type = {});

private:
    void Poll();

    QObject Context;
    std::deque<std::function<void(QDialog&)>> Pending;
};

/// A real main window, shown and active, driven by key and mouse events.
class WindowTest : public GdiplusTest {
protected:
    void SetUp() override;
    void TearDown() override;

    QMenu* DropDown(const QString& caption);
    void Click(const QString& menu, const QString& item);
    void PressCtrl(Qt::Key key);
    void Open(const QString& path);

    /// Opens the picture, through a file.
    void Open(const Picture& picture);

    /// What the canvas's widget paints.
    Picture Shown() const;

    QTemporaryDir Folder;
    Answers User;
    std::unique_ptr<Ui::FrmMain> Window;

private:
    void AwaitFocus();
};

} // namespace Testing
