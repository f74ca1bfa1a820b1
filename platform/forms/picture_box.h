#pragma once

#include "platform/forms/picture.h"
#include "platform/gdi/objects.h"

#include <QWidget>

#include <functional>

namespace Forms {

/// A borderless box that takes the size of its picture, and shows a persistent image: the picture,
/// and whatever has been painted over it since.
class PictureBox : public QWidget {
public:
    using QWidget::QWidget;

    /// The picture last set. Painting never reaches it.
    const IPictureDisp& Picture() const { return Current; }

    /// Takes the picture's size and resets the persistent image to it. Needs no memory.
    void SetPicture(IPictureDisp picture);

    /// The persistent image as it is now.
    IPictureDisp Image() const;

    /// The device context of the persistent image. The image shares the picture's memory until
    /// this is first asked for, so the call may throw std::bad_alloc; painting will not.
    SystemApi::HDC hDC();

    /// Shows the persistent image now.
    void Refresh() { repaint(); }

    /// The position in the parent may be fractional. On the screen it is rounded.
    void Move(float left, float top);
    float Left() const { return static_cast<float>(Position.x()); }
    float Top() const { return static_cast<float>(Position.y()); }

    /// Receives all the buttons that are down, and the pointer in the box's own coordinates.
    using MouseHandler = std::function<void(Qt::MouseButtons buttons, float x, float y)>;
    MouseHandler MouseDown;
    MouseHandler MouseMove;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    IPictureDisp Current;
    QImage Persistent;
    SystemApi::DeviceContext Context{&Persistent};
    QPointF Position;
};

} // namespace Forms
