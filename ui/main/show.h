#pragma once

namespace Ui {

/// Creates the main window's one instance, unless it exists, and shows it modeless.
void ShowFrmMain();

} // namespace Ui
