#pragma once

#include "platform/forms/common_dialog.h"
#include "platform/forms/picture_box.h"
#include "ui/filter_dialog/frm_filter.h"
#include "ui/timed_command.h"

#include <QMainWindow>

#include <vector>

namespace Ui {

/// The main window: the menus, and the canvas that shows the picture.
class FrmMain : public QMainWindow {
public:
    FrmMain();

    QWidget* const Container = new QWidget(this);
    Forms::PictureBox* const Canvas = new Forms::PictureBox(Container);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    struct MenuItem {
        const char* Caption;
        std::function<void()> Click;
        const char* Shortcut = "";
    };

    // The window itself: frm_main.cpp
    void BuildMenus();
    QMenu* AddMenu(const char* caption, const std::vector<MenuItem>& items);
    void Load();
    void Resize();
    void CentreCanvas();
    void Grab(Qt::MouseButtons buttons, float x, float y);
    void Pan(Qt::MouseButtons buttons, float x, float y);

    // The File and Edit menus: file_commands.cpp
    std::vector<MenuItem> File();
    std::vector<MenuItem> Edit();
    void Open();
    void Save();
    void Paste();
    void ShowPicture(const Forms::IPictureDisp& picture);

    // The three menus that work on the picture: image_commands.cpp
    std::vector<MenuItem> Adjust();
    std::vector<MenuItem> Filters();
    std::vector<MenuItem> GdipFilter();
    std::function<void()> Timed(Readout mode, std::function<void()> work);
    std::function<void()> DialogFor(const char* key);

    QMenu* FileMenu = nullptr;
    QMenu* EditMenu = nullptr;
    QMenu* AdjustMenu = nullptr;
    QMenu* FilterMenu = nullptr;
    QMenu* GdiPlusMenu = nullptr;
    Forms::CommonDialog CommonDialog{this};
    FrmFilter FilterDialog{*Canvas};

    /// Where the left button went down, on the canvas.
    std::int32_t DownX = 0;
    std::int32_t DownY = 0;
};

} // namespace Ui
