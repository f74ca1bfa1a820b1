#include "ui/timed_command.h"

#include "surface/global.h"
#include "surface/surface.h"
#include "surface/timer.h"

#include <QScopeGuard>

namespace Ui {
namespace {

QString TimingReadout(Utility::TickTime elapsed)
{
    return QString("算法执行时间: %1 ms").arg(Utility::MillisecondsText(elapsed).c_str());
}

} // namespace

void RunTimedCommand(QWidget& form, Readout mode, Forms::PictureBox& canvas,
                     const std::function<void()>& work)
{
    // The context may need memory, so it is taken while nothing has changed yet. The surface is
    // shown after a failure too, when the canvas may still hold a preview that was taken back.
    const auto showSurface = qScopeGuard([&canvas, hdc = canvas.hDC()] {
        Utility::DrawSurface(hdc, Global::ImageData);
        canvas.Refresh();
    });

    const Utility::TickTime start = Utility::GetTickTime();
    work();
    const QString kept = mode == Readout::Append ? form.windowTitle() : QString();
    const Utility::TickTime end = Utility::GetTickTime();
    form.setWindowTitle(kept + TimingReadout(end - start));
}

} // namespace Ui
