#include "platform/forms/metafile/budget.h"

#include "platform/forms/picture_loader.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Forms::Metafile {
namespace {

// The costs are about the nanoseconds that Qt takes on the largest picture, at its worst.
constexpr double Allowance = 1.5e9;

/// Calls `visit(start, from, to)` for each edge, where `start` is the first point of its figure.
/// A curve counts as the lines through its control points, which are no shorter and cross no row
/// less often.
template <typename Visit>
void ForEachEdge(const QPainterPath& shape, bool closed, Visit visit)
{
    QPointF start;
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element point = shape.elementAt(i);
        if (point.isMoveTo()) {
            start = point;
        }
        if (i + 1 < shape.elementCount() && !shape.elementAt(i + 1).isMoveTo()) {
            visit(start, point, shape.elementAt(i + 1));
        } else if (closed) {
            visit(start, point, start);
        }
    }
}

/// A step to another row misses the cache.
double EdgeCost(QPointF from, QPointF to)
{
    constexpr double perEdge = 80;
    constexpr double perColumn = 3;
    constexpr double perRow = 14;
    return perEdge + perColumn * std::abs(to.x() - from.x()) + perRow * std::abs(to.y() - from.y());
}

double TriangleArea(QPointF side, QPointF otherSide)
{
    return std::abs(side.x() * otherSide.y() - side.y() * otherSide.x()) / 2;
}

/// An edge leaves a mark in each row that it crosses, or in each pixel if it is smoothed. To find
/// its place in a row, a mark may have to pass every column that has one already.
double MarksPassed(const QPainterPath& shape, const QRect& box, bool smooth)
{
    const auto rowOf = [&](QPointF point) {
        return qRound(qBound<qreal>(0, point.y() - box.top(), box.height()));
    };
    std::vector<double> changes(box.height() + 2); // In the number of marks, from row to row.
    ForEachEdge(shape, true, [&](QPointF, QPointF from, QPointF to) {
        const int top = std::min(rowOf(from), rowOf(to));
        const int rows = std::max(std::abs(rowOf(to) - rowOf(from)), smooth ? 1 : 0);
        const double perRow = smooth ? ((to - from).manhattanLength() + 1) / rows : 1;
        changes[top] += perRow;
        changes[top + rows] -= perRow;
    });

    double passed = 0;
    double marks = 0;
    for (const double change : changes) {
        marks += change;
        passed += marks * std::min<double>(marks, box.width());
    }
    return passed;
}

} // namespace

void Budget::ChargeLine(const QPainterPath& shape)
{
    ForEachEdge(shape, false,
                [&](QPointF, QPointF from, QPointF to) { Charge(EdgeCost(from, to)); });
}

// The wider the pen, the more pieces a tight curve is cut into.
void Budget::ChargeWidening(const QPainterPath& shape, qreal width)
{
    constexpr double perPoint = 200;
    const double perCurve = 8000 + 1200 * std::sqrt(width);
    for (int i = 0; i < shape.elementCount(); ++i) {
        Charge(shape.elementAt(i).isCurveTo() ? perCurve : perPoint);
    }
}

void Budget::ChargeFill(const QPainterPath& shape, bool smooth)
{
    const QRect box = (shape.controlPointRect() & Picture).toAlignedRect();
    const double perEdgePixel = smooth ? 400 : 0;
    double area = 0; // Of triangles that together cover the shape.
    ForEachEdge(shape, true, [&](QPointF start, QPointF from, QPointF to) {
        Charge(EdgeCost(from, to) + perEdgePixel * (to - from).manhattanLength());
        area += TriangleArea(from - start, to - start);
    });
    constexpr double perPixel = 0.2;
    Charge(perPixel * std::min<double>(area, box.width() * box.height()));

    // The painter goes through all the points for each band of rows.
    constexpr double perPointAndRow = 0.02;
    Charge(perPointAndRow * shape.elementCount() * box.height());
    const double perMarkPassed = smooth ? 0.3 : 1;
    Charge(perMarkPassed * MarksPassed(shape, box, smooth));
}

void Budget::ChargeLayout(const QFont& font, const QString& text)
{
    // A font is looked up once. Beyond Latin-1, each script may be sought in all the others.
    constexpr double perFont = 2e6;
    constexpr double perScript = 25e6;
    const auto [scripts, isNew] = ScriptsByFont.try_emplace(font);
    Charge(isNew ? perFont : 0);
    for (const char32_t character : text.toUcs4()) {
        if (character > 0xFF && scripts->second.insert(QChar::script(character)).second) {
            Charge(perScript);
        }
    }

    // The square stops a very long text, whose outlines could only be charged when it is too late.
    constexpr double perCharacter = 2000;
    Charge((text.size() + 1) * (perCharacter + text.size()));
}

void Budget::ChargeBitmap(QSize size)
{
    constexpr double perPixel = 10;
    constexpr double perRow = 150;
    Charge(size.height() * (perRow + perPixel * size.width()));
}

void Budget::Charge(double cost)
{
    Spent += cost;
    if (!(Spent <= Allowance)) {
        throw PictureError{"图元文件太复杂，无法显示。"};
    }
}

} // namespace Forms::Metafile
