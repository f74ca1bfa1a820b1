#pragma once

#include <QFont>
#include <QPainterPath>

#include <map>
#include <set>

namespace Forms::Metafile {

/// The work that one file may cause. Each job is charged before it is done, from its size and not
/// from the clock, so that a file fares the same on every machine. Shapes are in pixels.
/// A charge that is more than what is left throws PictureError.
class Budget {
public:
    explicit Budget(QSize picture) : Picture(QPointF(), picture) {}

    void ChargeLine(const QPainterPath& shape);
    void ChargeWidening(const QPainterPath& shape, qreal width);
    void ChargeFill(const QPainterPath& shape, bool smooth);
    void ChargeLayout(const QFont& font, const QString& text);
    /// For decoding that many pixels, or for stretching a bitmap over them.
    void ChargeBitmap(QSize size);

private:
    void Charge(double cost);

    QRectF Picture;
    std::map<QFont, std::set<QChar::Script>> ScriptsByFont;
    double Spent = 0;
};

} // namespace Forms::Metafile
