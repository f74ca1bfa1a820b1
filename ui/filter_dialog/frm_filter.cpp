/*
 * Runs a filter dialog with a live preview on the shared surface. Load backs up the pixels, and
 * each preview restores them before running the filter with the current values. Slider changes
 * queue a preview, while OK runs any that is still due and keeps the result. Closing in any other
 * way restores the backup.
 */
#include "ui/filter_dialog/frm_filter.h"

#include "surface/global.h"
#include "ui/filter_dialog/filter_window.h"
#include "ui/timed_command.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace Ui {

void FrmFilter::ShowModal()
{
    FilterWindow window(Canvas.window());
    // Set before Load, so that the surface is also restored if the first preview throws.
    const auto unload = qScopeGuard([this] { Unload(); });
    Load(window);
    window.exec();
    if (Failure) {
        // Clearing Failure lets the next showing start without an old error.
        std::rethrow_exception(std::exchange(Failure, nullptr));
    }
}

void FrmFilter::Load(FilterWindow& window)
{
    Backup = Global::ImageData;
    window.SetUp(FindFilterSetup(Global::FilterName).Sliders);

    for (const FilterWindow::Row& row : window.Rows) {
        // Connected after SetUp, so that setting the start values requests no previews.
        QObject::connect(row.Slider, &QSlider::valueChanged, [&] { RequestPreview(window); });
    }
    QObject::connect(window.CmdOk, &QPushButton::clicked, [&] {
        // A preview may still be queued, and without this the surface would lag behind the
        // sliders.
        CatchUp(window);
        Accepted = !Failure;
        window.close();
    });
    QObject::connect(window.CmdCancel, &QPushButton::clicked, &window, &QWidget::close);

    ApplyPreview(window);
}

void FrmFilter::Unload()
{
    if (!Accepted) {
        RestoreBackup();
    }
    Accepted = false;
    PreviewIsStale = false;
    Backup = Pixels::Buffer<std::uint8_t>(); // A whole picture's worth, which nothing reads again.
}

// The preview queues up behind the input that is already waiting. However many slider steps came in
// while the last preview ran, they cost one more.
void FrmFilter::RequestPreview(FilterWindow& window)
{
    PreviewIsStale = true;
    QMetaObject::invokeMethod(
        &window, [&] { CatchUp(window); }, Qt::QueuedConnection);
}

void FrmFilter::CatchUp(FilterWindow& window)
{
    // After three slider steps, the first queued call clears the flag and runs, and the other two
    // return here.
    if (!std::exchange(PreviewIsStale, false)) {
        return;
    }
    try {
        ApplyPreview(window);
    } catch (const std::bad_alloc&) {
        Failure = std::current_exception();
        window.close();
    }
}

void FrmFilter::ApplyPreview(FilterWindow& window)
{
    // Starting from the original pixels keeps successive previews from piling up.
    RestoreBackup();
    RunTimedCommand(window, Readout::Replace, Canvas,
                    [&] { FindFilterSetup(Global::FilterName).Run(window.Values()); });
}

void FrmFilter::RestoreBackup() const
{
    std::ranges::copy(Backup, Global::ImageData.begin());
}

} // namespace Ui
