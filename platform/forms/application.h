#pragma once

#include <memory>

class QApplication;
class QString;
class QWidget;

namespace Forms {

inline constexpr const char* Title = "Talvenor";

/// Brings up the window system, with stock buttons and dialogs in Simplified Chinese. Windows can
/// be made while the result lives.
std::unique_ptr<QApplication> StartApplication();

/// Starts the application, calls `startUp`, and runs the message loop until the last window has
/// closed. Returns the exit status.
int Run(void (*startUp)());

/// Shows `text` in a modal box with the application's title, an OK button and no icon.
void MsgBox(const char* text);

/// The same, over `owner` and with a warning sign.
void WarningBox(QWidget& owner, const QString& text);

/// Places a window that is not shown yet in the middle of its screen.
void CentreOnScreen(QWidget& window);

} // namespace Forms
