#pragma once

namespace Utility {

/// Starts GDI+, shows the notice and then the main window. Returns once that is shown.
void Main();

} // namespace Utility
