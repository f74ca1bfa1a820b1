// The File and Edit menus of the main window.

#include "ui/main/frm_main.h"

#include "export/save_image.h"
#include "platform/forms/application.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/picture_loader.h"
#include "surface/global.h"
#include "surface/surface.h"

namespace Ui {
namespace {

constexpr const char* OpenTypes = "All Suppported Images |*.bmp;*.jpg;*.gif;|BMP Images|*.bmp|"
                                  "JPG Images|*.jpg|Gif Images|*.gif";

/// In the order of Utility::ImageFormat.
constexpr const char* SaveTypes =
    "BMP Images|*.bmp|JPG Images|*.jpg|Png Images|*.png|Gif Images|*.gif";

constexpr int JpegQuality = 10;

/// Whether a file was chosen. Cancelling leaves the dialog's name as it was, so it is cleared
/// first.
bool AskForFile(Forms::CommonDialog& dialog, const char* types, void (Forms::CommonDialog::*show)())
{
    dialog.FileName.clear();
    dialog.Filter = types;
    (dialog.*show)();
    return !dialog.FileName.isEmpty();
}

} // namespace

std::vector<FrmMain::MenuItem> FrmMain::File()
{
    return {
        {"打开(&O)", [this] { Open(); }, "Ctrl+O"},
        {"保存(&S)", [this] { Save(); }, "Ctrl+S"},
        {"退出(&Q)", [this] { close(); }, "Ctrl+Q"},
    };
}

std::vector<FrmMain::MenuItem> FrmMain::Edit()
{
    return {
        {"复制(&C)", [this] { Forms::Clipboard::SetData(Canvas->Picture()); }, "Ctrl+C"},
        {"粘贴(&V)", [this] { Paste(); }, "Ctrl+V"},
    };
}

void FrmMain::Open()
{
    if (!AskForFile(CommonDialog, OpenTypes, &Forms::CommonDialog::ShowOpen)) {
        return;
    }
    try {
        ShowPicture(Forms::LoadPicture(CommonDialog.FileName));
    } catch (const Forms::PictureError& error) {
        Forms::WarningBox(*this,
                          QString("无法打开“%1”。\n%2").arg(CommonDialog.FileName, error.Reason));
    }
}

void FrmMain::Save()
{
    if (!AskForFile(CommonDialog, SaveTypes, &Forms::CommonDialog::ShowSave)) {
        return;
    }
    if (!Utility::SaveImage(Canvas->Image(), CommonDialog.FileName.toStdU16String(),
                            CommonDialog.FilterIndex, JpegQuality)) {
        Forms::WarningBox(*this,
                          QString("无法保存“%1”。\n"
                                  "可能是没有写入权限、磁盘已满，或图像尺寸超出了所选格式的上限。")
                              .arg(CommonDialog.FileName));
    }
}

void FrmMain::Paste()
{
    if (!Forms::Clipboard::GetFormat()) {
        return;
    }
    try {
        ShowPicture(Forms::Clipboard::GetData());
    } catch (const Forms::PictureError& error) {
        Forms::WarningBox(*this, "无法粘贴剪贴板中的图像。\n" + error.Reason);
    }
}

// Only the surface needs memory. It comes first, so that the canvas is unchanged if there is none.
void FrmMain::ShowPicture(const Forms::IPictureDisp& picture)
{
    Filter::LoadSurface(picture, Global::ImageData);
    Canvas->SetPicture(picture);
    CentreCanvas();
}

} // namespace Ui
