#include "ui/main/frm_main.h"

#include "platform/forms/application.h"
#include "platform/forms/clipboard.h"
#include "platform/forms/picture_loader.h"
#include "surface/global.h"
#include "surface/surface.h"
#include "ui/main/show.h"

#include <QEvent>
#include <QMenuBar>
#include <QPointer>

#include <cmath>

namespace Ui {
namespace {

constexpr QSize ClientSize(850, 575);

/// Every command takes its memory before it changes anything, so all that is left to do when there
/// is none is to say so.
void RunCommand(QWidget& window, const std::function<void()>& command)
{
    try {
        command();
    } catch (const std::bad_alloc&) {
        Forms::WarningBox(window, "内存不足，无法完成此操作。图像保持不变。");
    }
}

/// Where a drag that asks for `wanted` puts the canvas along one axis. At `lowest` the canvas's far
/// edge meets the pane's; a drag past that is refused, not cut back.
float Panned(float position, long wanted, int lowest)
{
    if (position > 0) {
        return position;
    }
    if (wanted > 0) {
        return 0;
    }
    return wanted >= lowest ? static_cast<float>(wanted) : position;
}

} // namespace

void ShowFrmMain()
{
    static QPointer<FrmMain> instance;
    if (!instance) {
        instance = new FrmMain;
        instance->setAttribute(Qt::WA_DeleteOnClose);
    }
    instance->show();
}

FrmMain::FrmMain()
{
    setWindowTitle(QString(Forms::Title) + "(问题与建议请见 README)");
    setWindowIcon(QIcon(":/icon.png"));
    BuildMenus();

    Container->setBackgroundRole(QPalette::Dark);
    Container->setAutoFillBackground(true);
    setCentralWidget(Container);
    Canvas->SetPicture(Forms::LoadPicture(":/start.bmp"));
    Canvas->MouseDown = std::bind_front(&FrmMain::Grab, this);
    Canvas->MouseMove = std::bind_front(&FrmMain::Pan, this);

    resize(ClientSize + QSize(0, menuBar()->sizeHint().height()));
    Forms::CentreOnScreen(*this);
    Load();
}

// An item is enabled or disabled only when its menu drops down, and its shortcut follows that
// state.
void FrmMain::BuildMenus()
{
    FileMenu = AddMenu("文件(&F)", File());
    EditMenu = AddMenu("编辑(&E)", Edit());
    AdjustMenu = AddMenu("调整(&A)", Adjust());
    FilterMenu = AddMenu("滤镜(&F)", Filters());
    GdiPlusMenu = AddMenu("GDIP滤镜", GdipFilter());

    const auto enableWhen = [](QMenu* menu, const QList<QAction*>& items, auto condition) {
        connect(menu, &QMenu::aboutToShow, [=] {
            for (QAction* item : items) {
                item->setEnabled(condition());
            }
        });
    };
    const auto hasPicture = [this] { return Canvas->Picture().Handle() != nullptr; };
    QAction* save = FileMenu->actions().at(1);
    QAction* copy = EditMenu->actions().at(0);
    QAction* paste = EditMenu->actions().at(1);

    enableWhen(FileMenu, {save}, hasPicture);
    enableWhen(EditMenu, {copy}, hasPicture);
    enableWhen(EditMenu, {paste}, Forms::Clipboard::GetFormat);
    enableWhen(AdjustMenu, AdjustMenu->actions(), hasPicture);
    enableWhen(FilterMenu, FilterMenu->actions(), hasPicture);
}

QMenu* FrmMain::AddMenu(const char* caption, const std::vector<MenuItem>& items)
{
    QMenu* menu = menuBar()->addMenu(caption);
    for (const MenuItem& item : items) {
        menu->addAction(item.Caption, QKeySequence(item.Shortcut),
                        [this, click = item.Click] { RunCommand(*this, click); });
    }
    return menu;
}

void FrmMain::Load()
{
    GdiPlusMenu->menuAction()->setEnabled(Global::GdipEffectsAvailable);
    Filter::LoadSurface(Canvas->Picture(), Global::ImageData);
}

void FrmMain::closeEvent(QCloseEvent* /*event*/)
{
    SystemApi::GdipDisposeImage(std::exchange(Global::GdipBitmap, nullptr));
    SystemApi::GdiplusShutdown(Global::GdipToken);
}

void FrmMain::resizeEvent(QResizeEvent* /*event*/)
{
    Resize();
}

void FrmMain::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Resize();
    }
}

// By now the window's layout has fitted Container to the client area.
void FrmMain::Resize()
{
    if (!isMinimized()) {
        CentreCanvas();
    }
}

void FrmMain::CentreCanvas()
{
    const QSize spare = Container->size() - Canvas->size();
    Canvas->Move(spare.width() / 2.0F, spare.height() / 2.0F);
}

void FrmMain::Grab(Qt::MouseButtons buttons, float x, float y)
{
    if (buttons == Qt::LeftButton) {
        DownX = std::lrint(x);
        DownY = std::lrint(y);
    }
}

// x and y are measured on the canvas, which moves along, so the grabbed point stays under the
// pointer.
void FrmMain::Pan(Qt::MouseButtons buttons, float x, float y)
{
    if (buttons != Qt::LeftButton) {
        return;
    }
    const long newLeft = std::lrint(Canvas->Left() + x - DownX);
    const long newTop = std::lrint(Canvas->Top() + y - DownY);
    const QSize spare = Container->size() - Canvas->size();
    Canvas->Move(Panned(Canvas->Left(), newLeft, spare.width()),
                 Panned(Canvas->Top(), newTop, spare.height()));
}

} // namespace Ui
