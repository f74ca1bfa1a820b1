#pragma once

#include "platform/forms/picture_box.h"

#include <functional>

namespace Ui {

/// What becomes of the caption that receives a readout.
enum class Readout { Replace, Append };

/// Runs `work` between two readings of the timer, puts the time into the caption of `form`, and
/// shows the surface on `canvas`. If `work` throws, the caption stays as it is.
void RunTimedCommand(QWidget& form, Readout mode, Forms::PictureBox& canvas,
                     const std::function<void()>& work);

} // namespace Ui
