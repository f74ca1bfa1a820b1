#pragma once

#include <memory>
#include <string>

class QApplication;
class QWidget;

namespace Forms {

inline constexpr const char* Title = "Talvenor";
inline constexpr const char* FontFamily = "WenQuanYi Micro Hei";

/// Brings up the window system, with stock buttons and dialogs in Simplified Chinese. Windows can
/// be made while the result lives.
std::unique_ptr<QApplication> StartApplication();

/// Starts the application, calls `startUp`, and runs the message loop until the last window has
/// closed. Returns the exit status.
int Run(void (*startUp)());

enum class MessageIcon { None, Warning };

/// Shows `text` in a modal box with the application's title and an OK button.
void MsgBox(const std::u16string& text, MessageIcon icon = MessageIcon::None);

/// Places a window that is not shown yet in the middle of its screen.
void CentreOnScreen(QWidget& window);

} // namespace Forms
