/*
 * Builds and lays out the filter dialog and reports its slider values. The constructor creates all
 * three rows hidden, and SetUp then shows as many as the filter needs, moves the buttons up below
 * them and shrinks the window. A row's value label follows its slider through a signal connected
 * when the row is built.
 */
#include "ui/filter_dialog/filter_window.h"

#include "platform/forms/application.h"

#include <QKeyEvent>

namespace Ui {
namespace {

// All in pixels.
constexpr QSize DesignSize(357, 173);
constexpr int SetUpWidth = 361;
// Indexed by the number of rows less one: 102 for one row, 138 for two, 175 for three.
constexpr std::array<int, MostSliders> SetUpHeights{102, 138, 175};
constexpr QRect SliderPlace(40, 0, 265, 30);
constexpr int ButtonsLeft = 192;
constexpr int GapAfterLongName = 4;

/// The buttons stand where the next row would.
constexpr int RowTop(int row)
{
    // Rows 0 to 2 start at 16, 56 and 96. With two rows shown, the buttons stand at 96.
    return 16 + 40 * row;
}

constexpr std::array<const char*, MostSliders> RowNames{"One", "Two", "Three"};

template <typename Control>
Control* Add(QWidget* parent, const QString& name, QRect place)
{
    auto* control = new Control(parent);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

QPushButton* AddButton(QWidget* parent, const char* name, const char* caption, int left)
{
    auto* button = Add<QPushButton>(parent, name, {left, 0, 65, 25});
    button->setText(caption);
    // Buttons in a QDialog are auto-default unless told otherwise, and Enter could then press one.
    button->setAutoDefault(false);
    return button;
}

void SetCaption(QLabel* label, const QString& caption)
{
    // The label keeps its old size when the text changes, so longer text would be cut off. SetUp
    // also relies on the fitted width.
    label->setText(caption);
    label->adjustSize();
}

FilterWindow::Row AddRow(QWidget* window, int index)
{
    const QString name = RowNames[index];
    auto* panel =
        Add<QWidget>(window, QString("Panel(%1)").arg(index), {8, RowTop(index), 345, 33});
    panel->hide();
    const FilterWindow::Row row{panel, Add<QLabel>(panel, "LblPara" + name + "(0)", {0, 6, 36, 12}),
                                Add<QSlider>(panel, "Slider" + name, SliderPlace),
                                Add<QLabel>(panel, "LblPara" + name + "(1)", {312, 6, 6, 12})};
    row.Slider->setOrientation(Qt::Horizontal);
    // The label pointer is captured by value, because `row` is gone once AddRow returns.
    QObject::connect(row.Slider, &QSlider::valueChanged, [label = row.LblValue](int value) {
        SetCaption(label, QString::number(value));
    });
    return row;
}

} // namespace

FilterWindow::FilterWindow(QWidget* owner)
    : QDialog(owner, Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle("滤镜");
    setFixedSize(DesignSize);
    QFont smallFont = font();
    smallFont.setPixelSize(12);
    setFont(smallFont);

    for (int index = 0; index < MostSliders; ++index) {
        Rows[index] = AddRow(this, index);
    }
    PicOkCancel = Add<QWidget>(this, "PicOkCancel", {ButtonsLeft, RowTop(MostSliders), 161, 33});
    CmdOk = AddButton(PicOkCancel, "CmdOk", "确定", 0);
    CmdCancel = AddButton(PicOkCancel, "CmdCancel", "取消", 80);
    Forms::CentreOnScreen(*this);
}

void FilterWindow::SetUp(const std::vector<SliderSetup>& sliders)
{
    const int count = static_cast<int>(sliders.size());
    if (count == 0) {
        return;
    }
    // `count` must not exceed MostSliders, since it indexes the heights here and the rows below.
    setFixedSize(SetUpWidth, SetUpHeights[count - 1]);
    PicOkCancel->move(ButtonsLeft, RowTop(count));

    QRect sliderPlace = SliderPlace;
    for (int index = 0; index < count; ++index) {
        const Row& row = Rows[index];
        const SliderSetup& slider = sliders[index];
        row.Panel->show();
        row.Slider->setRange(slider.Min, slider.Max);
        row.Slider->setValue(slider.Value);
        // A slider sends no valueChanged when its value stays the same, as with a start value of
        // 0, so the caption is set here too.
        SetCaption(row.LblValue, QString::number(slider.Value));
        SetCaption(row.LblName, slider.Name);
        // A name wider than 40 pixels pushes the left edge of the sliders along, while the right
        // edge stays. A name of 50 gives a left edge of 54 and a width of 251 instead of 265.
        if (row.LblName->width() > SliderPlace.left()) {
            sliderPlace.setLeft(
                std::max(sliderPlace.left(), row.LblName->width() + GapAfterLongName));
        }
    }
    // Done after the loop, when the widest name is known, so that all sliders line up.
    for (const Row& row : Rows) {
        row.Slider->setGeometry(sliderPlace);
    }
}

SliderValues FilterWindow::Values() const
{
    SliderValues values{};
    // Rows that SetUp did not show still hold a new slider's value, 0.
    std::ranges::transform(Rows, values.begin(),
                           [](const Row& row) { return row.Slider->value(); });
    return values;
}

void FilterWindow::keyPressEvent(QKeyEvent* event)
{
    // QDialog's own handler, which would act on Enter and Esc, is not called.
    event->ignore();
}

} // namespace Ui
