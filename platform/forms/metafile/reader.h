#pragma once

#include "platform/forms/decoding.h"
#include "platform/forms/metafile/player.h"

#include <QColor>
#include <QPolygonF>
#include <QtEndian>

namespace Forms::Metafile {

/// Reads little-endian fields in order. Every byte of a metafile is reached through it, and a read
/// beyond the end throws PictureError.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : All(bytes) {}

    /// The bytes at `offset` from the start, wherever the reader stands.
    QByteArrayView At(std::int64_t offset, std::int64_t count) const
    {
        if (offset < 0 || count < 0 || count > All.size() - offset) {
            ThrowDamaged();
        }
        return All.sliced(offset, count);
    }

    QByteArrayView Take(std::int64_t count)
    {
        const QByteArrayView taken = At(Position, count);
        Position += count;
        return taken;
    }

    QByteArrayView TakeRest() { return Take(All.size() - Position); }

    template <typename Field>
    Field Read()
    {
        return qFromLittleEndian<Field>(Take(sizeof(Field)).data());
    }

    QColor Colour()
    {
        const std::uint32_t colour = Read<std::uint32_t>();
        return {qBlue(colour), qGreen(colour), qRed(colour)}; // Red is in the low byte.
    }

    template <typename Coordinate>
    QPointF Point()
    {
        const qreal x = Read<Coordinate>();
        return {x, static_cast<qreal>(Read<Coordinate>())};
    }

    template <typename Coordinate>
    QRectF Corners()
    {
        const QPointF first = Point<Coordinate>();
        return {first, Point<Coordinate>()};
    }

    template <typename Coordinate>
    QPolygonF Points(std::uint32_t count)
    {
        QPolygonF points;
        while (points.size() < count) {
            points << Point<Coordinate>();
        }
        return points;
    }

    /// `count` lengths, and then the points of all the polygons.
    template <typename Coordinate, typename Length>
    std::vector<QPolygonF> Polygons(std::uint32_t count)
    {
        Reader lengths(Take(std::int64_t{count} * sizeof(Length)));
        std::vector<QPolygonF> polygons(count);
        for (QPolygonF& polygon : polygons) {
            polygon = Points<Coordinate>(lengths.Read<Length>());
        }
        return polygons;
    }

    template <typename Number>
    Font FontUpToFace()
    {
        Font font;
        font.Height = Read<Number>();
        Take(sizeof(Number)); // width
        font.Escapement = Read<Number>();
        Take(sizeof(Number)); // orientation
        font.Weight = Read<Number>();
        font.Italic = Read<std::uint8_t>() != 0;
        Take(2); // underline, strike-out
        font.CharacterSet = Read<std::uint8_t>();
        Take(4); // precisions, quality, pitch
        return font;
    }

private:
    QByteArrayView All;
    std::int64_t Position = 0;
};

} // namespace Forms::Metafile
