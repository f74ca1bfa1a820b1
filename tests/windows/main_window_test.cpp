/*
 * Drives a real main window by resizing, dragging, menus and shortcuts, and checks where the
 * canvas ends up, which items are enabled and what is painted. Positions are in pane coordinates,
 * so a canvas larger than the pane can have a negative one.
 */
#include "filters/filters.h"
#include "tests/windows/window_test.h"

#include <QApplication>
#include <QClipboard>
#include <QMenuBar>
#include <QMouseEvent>

using namespace Testing;

namespace {

class MainWindowTest : public WindowTest {
protected:
    QPointF Position() const { return {Window->Canvas->Left(), Window->Canvas->Top()}; }

    void ResizePane(QSize size)
    {
        // The window's size includes the menu bar, so its height is added to give the pane exactly
        // `size`. The layout may settle later, hence the wait.
        Window->resize(size + QSize(0, Window->menuBar()->height()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Window->Container->size() == size; }));
    }

    /// `point` is on the pane, as the pointer's place is, while the canvas moves beneath it.
    void Mouse(QEvent::Type type, Qt::MouseButtons buttons, QPoint point)
    {
        // The canvas may have moved since the last event, so the point is mapped anew. With the
        // canvas at -110, pane x 150 becomes 260 on the canvas.
        const QPoint onCanvas = Window->Canvas->mapFromParent(point);
        QMouseEvent event(type, onCanvas, Window->Canvas->mapToGlobal(onCanvas),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, {});
        QApplication::sendEvent(Window->Canvas, &event);
    }

    /// Drops the menu down and says which of its items are enabled, as in "101".
    QString EnabledItems(const QString& caption)
    {
        QMenu* menu = DropDown(caption);
        QString states;
        for (const QAction* item : menu->actions()) {
            states += item->isEnabled() ? '1' : '0';
        }
        QTest::keyClick(menu, Qt::Key_Escape);
        QTest::keyClick(Window->menuBar(), Qt::Key_Escape);
        return states;
    }
};

TEST_F(MainWindowTest, KeepsTheCanvasCentredAsTheWindowChanges)
{
    EXPECT_EQ(Window->Container->size(), QSize(850, 575));
    EXPECT_EQ(Window->Canvas->size(), QSize(520, 380));
    // Half the spare room goes on each side: (850 - 520) / 2 = 165 and (575 - 380) / 2 = 97.5.
    EXPECT_EQ(Position(), QPointF(165, 97.5));

    ResizePane({846, 549});
    EXPECT_EQ(Position(), QPointF(163, 84.5));
    ResizePane({300, 500});
    EXPECT_EQ(Window->Canvas->pos(), QPoint(-110, 60));

    // An off-centre position shows that minimizing leaves the canvas alone and that restoring
    // centres it again.
    Window->Canvas->Move(-7, 60);
    Window->showMinimized();
    EXPECT_EQ(Position(), QPointF(-7, 60));
    Window->showNormal();
    EXPECT_EQ(Position(), QPointF(-110, 60));
}

TEST_F(MainWindowTest, PansWithTheLeftButtonWithinTheLimits)
{
    // One event and the canvas position expected after it. The steps build on each other, so their
    // order matters.
    struct Step {
        const char* What;
        QEvent::Type Type;
        Qt::MouseButtons Buttons;
        QPoint Pointer;
        QPointF Canvas;
    };
    constexpr auto press = QEvent::MouseButtonPress;
    constexpr auto move = QEvent::MouseMove;
    constexpr Qt::MouseButtons both = Qt::LeftButton | Qt::RightButton;
    // With a pane of 300 by 300, the canvas ranges from -220 to 0 across and from -80 to 0 down.
    // The grab takes canvas point (260, 140), and a followed position is the pointer minus that:
    // 160 - 260 = -100. Pointer x 39 asks for -221, so x stays at -210 while y still moves to -60.
    const std::vector<Step> steps{
        {"grab", press, Qt::LeftButton, {150, 100}, {-110, -40}},
        {"follow", move, Qt::LeftButton, {160, 95}, {-100, -45}},
        {"exactly to the limits", move, Qt::LeftButton, {40, 60}, {-220, -80}},
        {"back", move, Qt::LeftButton, {50, 70}, {-210, -70}},
        {"one axis is refused, not cut back", move, Qt::LeftButton, {39, 80}, {-210, -60}},
        {"stop at the near edges", move, Qt::LeftButton, {290, 200}, {0, 0}},
        {"not with the right button", move, Qt::RightButton, {150, 100}, {0, 0}},
        {"not with both", move, both, {150, 100}, {0, 0}},
        {"no new grab with both", press, both, {10, 10}, {0, 0}},
        {"the first grab still holds", move, Qt::LeftButton, {150, 100}, {-110, -40}},
    };
    ResizePane({300, 300});
    for (const Step& step : steps) {
        Mouse(step.Type, step.Buttons, step.Pointer);
        EXPECT_EQ(Position(), step.Canvas) << step.What;
    }

    // Across, the canvas has 80 pixels to spare and stays centred at 40. Down, it overhangs by 80
    // and follows from -40 to -30.
    ResizePane({600, 300});
    Mouse(press, Qt::LeftButton, {150, 100});
    Mouse(move, Qt::LeftButton, {100, 110});
    EXPECT_EQ(Position(), QPointF(40, -30)) << "only where the canvas is larger than the pane";
}

TEST_F(MainWindowTest, ShowsTheFarEndOfAPanorama)
{
    const Picture panorama = Opaque(RandomPicture(131'072, 2));
    Open(panorama);
    Window->Canvas->Move(850 - 131'072, 0);

    const Picture pane = FromImage(Window->Container->grab().toImage());
    EXPECT_EQ(pane.At(0, 0), panorama.At(131'072 - 850, 0));
    EXPECT_EQ(pane.At(849, 1), panorama.At(131'071, 1));
}

TEST_F(MainWindowTest, EnablesItemsWhenTheirMenuDropsDown)
{
    const auto states = [this] {
        QStringList all;
        for (const char* menu : {"文件(&F)", "编辑(&E)", "调整(&A)", "滤镜(&F)", "GDIP滤镜"}) {
            all << EnabledItems(menu);
        }
        return all.join(' ');
    };
    QApplication::clipboard()->setText("no picture");
    EXPECT_EQ(states(), "111 10 111 1111111 1111111");

    QApplication::clipboard()->setImage(Window->Canvas->grab().toImage());
    // The image is grabbed first, while there is still a picture to paint. The last menu's items
    // do not depend on the picture and stay enabled.
    Window->Canvas->SetPicture({});
    EXPECT_EQ(states(), "101 01 000 0000000 1111111");
}

TEST_F(MainWindowTest, AShortcutFollowsTheStateOfTheLastDropDown)
{
    const Picture start = Shown();
    const Picture small = Opaque(RandomPicture(5, 4));
    QApplication::clipboard()->setText("no picture");
    // Dropping the menu while the clipboard holds text disables Paste. The image set next does not
    // change that until the menu drops again.
    EnabledItems("编辑(&E)");

    QApplication::clipboard()->setImage(ToPicture(small).Handle()->Appearance);
    PressCtrl(Qt::Key_V);
    EXPECT_EQ(Shown(), start);

    EnabledItems("编辑(&E)");
    PressCtrl(Qt::Key_V);
    EXPECT_EQ(Shown(), small);
}

TEST_F(MainWindowTest, EachDirectCommandShowsItsFilterAndItsReadout)
{
    constexpr Filter::Kernel mean{0, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1, 0, 0, 1, 1, 1};
    const QString first = R"(Talvenor\(.+\))";
    const QString readout = "(" + ReadoutPattern + ")";
    // The order matters, since a title may build on the one before: Convolve adds a second
    // readout, Invert leaves just one, and FindEdges adds to that. The count is 40 * 30 = 1200.
    const std::vector<std::tuple<const char*, const char*, std::function<void()>, QString>> cases{
        {"滤镜(&F)", "Roberts边缘检测", Filter::RobertsEdge, first + readout},
        {"滤镜(&F)", "卷积", [&] { Filter::Convolve(mean, 0, 9); }, first + readout + "{2}"},
        {"调整(&A)", "反色", Filter::Invert, readout},
        {"滤镜(&F)", "寻找边缘", Filter::FindEdges, readout + "{2}"},
        {"滤镜(&F)", "计数", [] {}, "1200" + readout},
        {"调整(&A)", "去色", Filter::Desaturate, readout},
        {"调整(&A)", "灰度", Filter::Grayscale, readout},
    };
    const Picture picture = Opaque(RandomPicture(40, 30));
    Open(picture);

    for (const auto& [menu, item, filter, caption] : cases) {
        // Running the filter directly gives the expected surface. The picture is then put back, so
        // the menu command starts from the same pixels.
        SetSurface(picture);
        filter();
        const Picture expected = SurfaceNow();
        SetSurface(picture);

        Click(menu, item);
        EXPECT_EQ(Shown(), expected) << item;
        EXPECT_TRUE(Matches(Window->windowTitle(), caption)) << item;
    }
    // The commands change what the canvas paints, not the picture it was given.
    EXPECT_EQ(FromPicture(Window->Canvas->Picture()), picture);
}

} // namespace
