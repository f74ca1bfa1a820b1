#pragma once

#include "platform/forms/metafile/budget.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <optional>
#include <variant>
#include <vector>

namespace Forms::Metafile {

struct Pen {
    std::uint32_t Style = 0;
    qreal Width = 0;
    QColor Colour = Qt::black;
};

struct Brush {
    std::uint32_t Style = 0;
    QColor Colour = Qt::white;
};

struct Font {
    qreal Height = 0;
    qreal Escapement = 0; ///< In tenths of a degree, anticlockwise.
    int Weight = 0;
    bool Italic = false;
    std::uint8_t CharacterSet = 0;
    QString Face;
};

inline constexpr std::uint32_t NullPenStyle = 5;
inline constexpr std::uint32_t NullBrushStyle = 1;

/// What a file creates and then selects. The first kind stands for all that is not drawn with.
using Tool = std::variant<std::monostate, Pen, Brush, Font>;

/// What records set, save and restore.
struct DrawingState {
    Pen CurrentPen;
    Brush CurrentBrush;
    Font CurrentFont;
    QColor TextColour = Qt::black;
    std::uint32_t TextAlignment = 0;
    bool WindingFill = false;
    QPointF Position;

    QTransform World;
    bool ExtentsApply = false;
    QPointF WindowOrigin;
    QPointF WindowExtent{1, 1};
    QPointF ViewportOrigin;
    QPointF ViewportExtent{1, 1};
};

/// The drawing that the records of both formats come down to, in the file's logical coordinates.
class Player {
public:
    /// The part `frame` of the device's plane becomes a picture of `size` pixels. A drawing has no
    /// pixels to lose, so a very large one is scaled down.
    Player(const QRectF& frame, QSizeF size);

    DrawingState State;

    void Select(const Tool& tool);
    void Save() { Saved.push_back(State); }
    /// Goes back to that save: counted from the first if positive, from the last if negative.
    void Restore(std::int64_t which);

    void MoveTo(QPointF point);
    void LinesTo(const QPolygonF& points);
    void CurvesTo(const QPolygonF& points);
    void Polyline(const QPolygonF& points);
    void Polygons(const std::vector<QPolygonF>& polygons);
    void Ellipse(const QRectF& box);
    void Text(QPointF anchor, const QString& text);
    /// Stretches the `source` rectangle of a bitmap, its header followed by its bits, over
    /// `target`.
    void Bitmap(const QRectF& target, QByteArray dib, const QRectF& source);

    /// From BeginPath until PaintPath, shapes are collected instead of drawn.
    void BeginPath() { Collected.emplace(); }
    void CloseFigure();
    void PaintPath(bool fill, bool stroke);

    QImage Finish();

private:
    QTransform ToPixels() const;
    void Continue(const QPainterPath& line);
    void Draw(const QPainterPath& shape, bool fill);
    void Paint(QPainterPath shape, bool fill, bool stroke);
    void Fill(const QPainterPath& shape, const QColor& colour, bool smooth);

    QImage Picture;
    Budget Work;
    QPainter Painter;
    QTransform DeviceToPixels;
    std::vector<DrawingState> Saved;
    std::optional<QPainterPath> Collected;
};

} // namespace Forms::Metafile
