#pragma once

#include "platform/forms/picture_box.h"
#include "platform/pixels/buffer.h"

#include <exception>

namespace Ui {

class FilterWindow;

/// The modal dialog that sets the parameters of the filter named by FilterName, and previews it on
/// the canvas. The object lasts for the run; its window is built anew for each showing.
class FrmFilter {
public:
    explicit FrmFilter(Forms::PictureBox& canvas) : Canvas(canvas) {}

    /// Returns once the dialog has closed. After OK the surface holds the preview of the values
    /// last shown. Otherwise, and if this throws std::bad_alloc, it holds what it held before.
    void ShowModal();

private:
    void Load(FilterWindow& window);
    void Unload();
    void RequestPreview(FilterWindow& window);
    void CatchUp(FilterWindow& window);
    void ApplyPreview(FilterWindow& window);
    void RestoreBackup() const;

    Forms::PictureBox& Canvas;
    bool Accepted = false;
    Pixels::Buffer<std::uint8_t> Backup;

    bool PreviewIsStale = false;
    std::exception_ptr Failure; ///< Of a preview, on its way around Qt's message loop.
};

} // namespace Ui
