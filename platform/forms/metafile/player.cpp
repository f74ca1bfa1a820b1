/*
 * Draws a metafile's shapes, text and bitmaps on a white image. Paths are built in logical
 * coordinates and mapped by ToPixels, then either join the path being collected or go to Paint,
 * which uses the pen and brush in State. Text and bitmaps are painted at once, even while a path
 * is collected. Work is charged before the painter is called, so a file that asks too much throws
 * first. Finish has to come last, as it ends the painter and gives the picture away.
 */
#include "platform/forms/metafile/player.h"

#include "platform/forms/decoding.h"

#include <QBuffer>

#include <cmath>

namespace Forms::Metafile {
namespace {

constexpr qreal LongestDrawnSide = 4096;

/// The painter works in 16.16 fixed point. What reaches further than this, or is no number, is
/// left out.
bool IsDrawable(const QRectF& pixels)
{
    // Signed 16.16 numbers end at 32768, so this leaves a factor of two to spare. Comparisons with
    // NaN are false, which is why the test asks for less.
    constexpr qreal reach = 16384;
    return std::abs(pixels.left()) < reach && std::abs(pixels.right()) < reach &&
           std::abs(pixels.top()) < reach && std::abs(pixels.bottom()) < reach;
}

/// By how much a transform scales lengths, on average.
qreal ScaleOf(const QTransform& transform)
{
    // The determinant scales areas, so its root scales lengths: 2 across and 8 down give 4.
    // Mirrored axes make it negative.
    return std::sqrt(std::abs(transform.determinant()));
}

/// Where the text's baseline starts, seen from the point that `alignment` anchors it to.
QPointF BaselineStart(std::uint32_t alignment, const QFontMetricsF& metrics, const QString& text)
{
    // The values overlap, so centre and baseline also serve as masks. An alignment of 30 gives 6
    // across and 24 down: half the width to the left, with the baseline on the anchor.
    constexpr std::uint32_t right = 2;
    constexpr std::uint32_t centre = 6;
    constexpr std::uint32_t bottom = 8;
    constexpr std::uint32_t baseline = 24;

    QPointF start(0, metrics.ascent()); // From the top left.
    if (const std::uint32_t across = alignment & centre; across != 0) {
        start.setX(-metrics.horizontalAdvance(text) / (across == right ? 1 : 2));
    }
    if (const std::uint32_t down = alignment & baseline; down != 0) {
        start.setY(down == bottom ? -metrics.descent() : 0);
    }
    return start;
}

QSize PictureSize(QSizeF size)
{
    if (size.isEmpty()) {
        ThrowDamaged();
    }
    // A size of 8192 by 2048 becomes 4096 by 1024, and smaller ones are not enlarged. A very thin
    // drawing could round to 0 pixels, hence the minimum of 1.
    const qreal shrink = std::min(1.0, LongestDrawnSide / std::max(size.width(), size.height()));
    return (size * shrink).toSize().expandedTo({1, 1});
}

} // namespace

Player::Player(const QRectF& frame, QSizeF size)
    : Picture(SystemApi::Allocated(QImage(PictureSize(size), QImage::Format_RGB32))),
      Work(Picture.size())
{
    Picture.fill(Qt::white);
    Painter.begin(&Picture);
    // Later calls apply first to a point, so the frame's corner is subtracted before scaling.
    DeviceToPixels.scale(Picture.width() / frame.width(), Picture.height() / frame.height());
    DeviceToPixels.translate(-frame.left(), -frame.top());
}

QImage Player::Finish()
{
    // The painter must let go of the image before it is moved out.
    Painter.end();
    return std::move(Picture);
}

// Worked out afresh on each call, since records may change State at any time. With window origin
// 100 and extent 200, viewport origin 10 and extent 400, x = 150 becomes (150 - 100) * 2 + 10 =
// 110.
QTransform Player::ToPixels() const
{
    QTransform page = QTransform::fromTranslate(State.ViewportOrigin.x(), State.ViewportOrigin.y());
    if (State.ExtentsApply && State.WindowExtent.x() != 0 && State.WindowExtent.y() != 0) {
        page.scale(State.ViewportExtent.x() / State.WindowExtent.x(),
                   State.ViewportExtent.y() / State.WindowExtent.y());
    }
    page.translate(-State.WindowOrigin.x(), -State.WindowOrigin.y());
    return State.World * page * DeviceToPixels;
}

void Player::Select(const Tool& tool)
{
    if (const auto* pen = std::get_if<Pen>(&tool)) {
        State.CurrentPen = *pen;
    } else if (const auto* brush = std::get_if<Brush>(&tool)) {
        State.CurrentBrush = *brush;
    } else if (const auto* font = std::get_if<Font>(&tool)) {
        State.CurrentFont = *font;
    }
}

void Player::Restore(std::int64_t which)
{
    // With three saves, -1 gives index 2 and 1 gives index 0. A 0 gives -1 and is ignored.
    const std::int64_t index = which < 0 ? std::ssize(Saved) + which : which - 1;
    if (index >= 0 && index < std::ssize(Saved)) {
        State = Saved[index];
        Saved.resize(index);
    }
}

void Player::MoveTo(QPointF point)
{
    // The position stays logical, while a collected path is in pixels.
    State.Position = point;
    if (Collected) {
        Collected->moveTo(ToPixels().map(point));
    }
}

void Player::LinesTo(const QPolygonF& points)
{
    QPainterPath line(State.Position);
    for (const QPointF point : points) {
        line.lineTo(point);
    }
    Continue(line);
}

void Player::CurvesTo(const QPolygonF& points)
{
    QPainterPath line(State.Position);
    // Points left over after the last full three are ignored: 7 points make two curves.
    for (qsizetype i = 0; i + 2 < points.size(); i += 3) {
        line.cubicTo(points[i], points[i + 1], points[i + 2]);
    }
    Continue(line);
}

void Player::Continue(const QPainterPath& line)
{
    State.Position = line.currentPosition();
    if (Collected && Collected->elementCount() > 0) {
        // Connecting carries on the open figure, where addPath would start a new one.
        Collected->connectPath(ToPixels().map(line));
    } else {
        Draw(line, false);
    }
}

void Player::Polyline(const QPolygonF& points)
{
    QPainterPath shape;
    shape.addPolygon(points);
    Draw(shape, false);
}

void Player::Polygons(const std::vector<QPolygonF>& polygons)
{
    // One path holds all the polygons, so the fill rule can make one a hole in another.
    QPainterPath shape;
    for (const QPolygonF& points : polygons) {
        shape.addPolygon(points);
        shape.closeSubpath();
    }
    Draw(shape, true);
}

void Player::Ellipse(const QRectF& box)
{
    QPainterPath shape;
    shape.addEllipse(box);
    Draw(shape, true);
}

void Player::CloseFigure()
{
    if (Collected) {
        Collected->closeSubpath();
    }
}

void Player::PaintPath(bool fill, bool stroke)
{
    // The path is already in pixels, so it skips Draw, which would map it again and add it to
    // itself.
    Paint(Collected.value_or(QPainterPath()), fill, stroke);
    Collected.reset();
}

void Player::Draw(const QPainterPath& shape, bool fill)
{
    if (Collected) {
        // Mapped now, because the transform may change before PaintPath.
        Collected->addPath(ToPixels().map(shape));
    } else {
        Paint(ToPixels().map(shape), fill, true);
    }
}

// Shapes are not smoothed, and only thin lines are dashed. Either would multiply the work.
void Player::Paint(QPainterPath shape, bool fill, bool stroke)
{
    if (!IsDrawable(shape.controlPointRect())) {
        return;
    }
    // The fill comes first, so that the outline lies on top of it.
    if (fill && State.CurrentBrush.Style != NullBrushStyle) {
        shape.setFillRule(State.WindingFill ? Qt::WindingFill : Qt::OddEvenFill);
        Fill(shape, State.CurrentBrush.Colour, false);
    }

    // Higher bits would hide the style: 0x10005 has to count as the null pen, 5.
    const std::uint32_t style = State.CurrentPen.Style & 0xF;
    const qreal width = std::abs(State.CurrentPen.Width) * ScaleOf(ToPixels());
    if (!stroke || style == NullPenStyle || !(width < LongestDrawnSide)) {
        return;
    }
    if (width < 1.5) {
        Work.ChargeLine(shape);
        // The styles below the null one are Qt's, from solid to dash-dot-dot, counted from 0.
        const auto dashes =
            style < NullPenStyle ? Qt::PenStyle(Qt::SolidLine + style) : Qt::SolidLine;
        Painter.strokePath(shape, QPen(State.CurrentPen.Colour, 0, dashes));
    } else {
        // Charged before createStroke, which does the cutting; Fill then charges for the resulting
        // outline.
        Work.ChargeWidening(shape, width);
        const QPen pen(State.CurrentPen.Colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        Fill(QPainterPathStroker(pen).createStroke(shape), pen.color(), false);
    }
}

void Player::Fill(const QPainterPath& shape, const QColor& colour, bool smooth)
{
    Work.ChargeFill(shape, smooth);
    Painter.setRenderHint(QPainter::Antialiasing, smooth);
    Painter.fillPath(shape, colour);
    // Paint's thin lines set no hint themselves and rely on this.
    Painter.setRenderHint(QPainter::Antialiasing, false);
}

// The text is laid out at one size and scaled as a shape, so that no font size comes from the file.
// It stands upright whichever way the axes run.
void Player::Text(QPointF anchor, const QString& text)
{
    constexpr int layoutSize = 64;
    constexpr qreal defaultSize = 12;
    const Font& wanted = State.CurrentFont;
    QFont font(wanted.Face, -1, wanted.Weight > 550 ? QFont::Bold : QFont::Normal, wanted.Italic);
    font.setPixelSize(layoutSize);
    Work.ChargeLayout(font, text);
    const QFontMetricsF metrics(font);

    // A negative height is that of the characters, a positive one that of the whole line.
    const qreal laidOut = wanted.Height > 0 ? metrics.height() : layoutSize;
    // The default is in pixels and is not scaled, so its factor is 12 / 64.
    const qreal height =
        wanted.Height == 0 ? defaultSize : std::abs(wanted.Height) * ScaleOf(ToPixels());

    QPainterPath shape;
    shape.addText(BaselineStart(State.TextAlignment, metrics, text), font, text);
    Work.ChargeLine(shape); // For making the outlines, whether or not they are painted.

    const QPointF origin = ToPixels().map(anchor);
    QTransform placing = QTransform::fromTranslate(origin.x(), origin.y());
    // Scaling applies first, then the turn, then the move to the anchor. Qt turns clockwise, so an
    // escapement of 900 becomes -90 and the text runs upward.
    shape = placing.rotate(-wanted.Escapement / 10)
                .scale(height / laidOut, height / laidOut)
                .map(shape);
    if (IsDrawable(shape.controlPointRect())) {
        Fill(shape, State.TextColour, true);
    }
}

void Player::Bitmap(const QRectF& target, QByteArray dib, const QRectF& source)
{
    QBuffer buffer(&dib);
    buffer.open(QIODevice::ReadOnly);
    // Charged outside the try block, so that an exhausted budget ends the whole drawing instead of
    // skipping one bitmap.
    Work.ChargeBitmap(SizeToDecode(buffer, "dib"));
    QImage image;
    try {
        image = Decode(buffer, "dib");
    } catch (const PictureError&) {
        return; // The rest of the drawing is still worth showing.
    }

    const QRectF part = source.normalized() & QRectF(image.rect());
    // An empty part would also mean dividing by zero below.
    if (part.isEmpty() || !IsDrawable(ToPixels().mapRect(target))) {
        return;
    }
    Work.ChargeBitmap(
        ToPixels().mapRect(target).toAlignedRect().intersected(Picture.rect()).size());
    // A target of negative size mirrors the bitmap.
    QTransform placing = ToPixels();
    // Maps pixels of the part to the target: a part 50 wide on a target 200 wide is scaled by 4.
    placing.translate(target.left(), target.top())
        .scale(target.width() / part.width(), target.height() / part.height());
    Painter.setTransform(placing);
    Painter.setRenderHint(QPainter::SmoothPixmapTransform, ScaleOf(placing) < 1);
    Painter.drawImage(QPointF(), image, part);
    // All other painting passes pixels, which a leftover transform would map twice.
    Painter.resetTransform();
}

} // namespace Forms::Metafile
