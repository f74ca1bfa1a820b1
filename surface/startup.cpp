// Main shows the main window, so this file belongs to the executable and to no library.

#include "surface/startup.h"

#include "platform/forms/application.h"
#include "platform/gdiplus/startup.h"
#include "surface/global.h"
#include "surface/probe.h"
#include "ui/main/show.h"

void Utility::Main()
{
    const SystemApi::GdiplusStartupInput input{.GdiplusVersion = 1};
    SystemApi::GdiplusStartup(&Global::GdipToken, &input, nullptr);
    Global::GdipEffectsAvailable = IsGdipEffectsSupported();

    Forms::MsgBox("按 Ctrl+O 打开图像，再从菜单中选择滤镜，算法耗时会显示在标题栏中。");
    Ui::ShowFrmMain();
}
