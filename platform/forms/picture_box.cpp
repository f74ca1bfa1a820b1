#include "platform/forms/picture_box.h"

#include <QPaintEvent>
#include <QPainter>

#include <cmath>

using SystemApi::GdiObject;

namespace Forms {
namespace {

void Raise(const PictureBox::MouseHandler& handler, const QMouseEvent& event)
{
    if (handler) {
        handler(event.buttons(), event.position().x(), event.position().y());
    }
}

} // namespace

void PictureBox::SetPicture(IPictureDisp picture)
{
    Current = std::move(picture);
    Persistent = Current.Handle() ? Current.Handle()->Appearance : QImage();
    setAttribute(Qt::WA_OpaquePaintEvent);
    resize(Persistent.size());
    update();
}

IPictureDisp PictureBox::Image() const
{
    if (Persistent.isNull()) {
        return {};
    }
    return IPictureDisp(
        std::make_shared<GdiObject>(GdiObject{GdiObject::Kind::Bitmap, Persistent}));
}

SystemApi::HDC PictureBox::hDC()
{
    if (!Persistent.isNull() && !Persistent.isDetached()) {
        Persistent = SystemApi::Allocated(Persistent.copy());
    }
    return &Context;
}

void PictureBox::Move(float left, float top)
{
    Position = {left, top};
    move(std::lrint(left), std::lrint(top));
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    // Only the exposed part is handed to the painter, so the cost does not grow with the picture,
    // and the painter's 16-bit limits do not apply to it.
    const QRect exposed = event->rect() & Persistent.rect();
    QPainter(this).drawImage(exposed.topLeft(), Persistent.copy(exposed));
}

void PictureBox::mousePressEvent(QMouseEvent* event)
{
    Raise(MouseDown, *event);
}

void PictureBox::mouseMoveEvent(QMouseEvent* event)
{
    Raise(MouseMove, *event);
}

} // namespace Forms
