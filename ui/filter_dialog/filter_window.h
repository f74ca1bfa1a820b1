#pragma once

#include "ui/filter_dialog/filter_setup_table.h"

#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace Ui {

/// The window and the controls of one showing of FrmFilter. It knows where things go, and nothing
/// of what they do.
class FilterWindow : public QDialog {
public:
    /// Builds the window as designed: all rows hidden.
    explicit FilterWindow(QWidget* owner);

    /// Shows one row for each slider, and fits the window to them.
    void SetUp(const std::vector<SliderSetup>& sliders);

    SliderValues Values() const;

    /// A parameter's name, its slider and its value, on a panel.
    struct Row {
        QWidget* Panel;
        QLabel* LblName;
        QSlider* Slider;
        QLabel* LblValue;
    };
    std::array<Row, MostSliders> Rows{};
    QWidget* PicOkCancel;
    QPushButton* CmdOk;
    QPushButton* CmdCancel;

protected:
    /// Enter and Esc have no meaning for the window as a whole.
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace Ui
