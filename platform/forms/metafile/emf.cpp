// The records of the enhanced metafile format.

#include "platform/forms/metafile/metafile.h"
#include "platform/forms/metafile/player.h"
#include "platform/forms/metafile/reader.h"

#include <QStringDecoder>

#include <array>
#include <map>

namespace Forms::Metafile {
namespace {

using Short = std::int16_t;
using Long = std::int32_t;
using Dword = std::uint32_t;

// The values are those of a record's first field, and the fixed Dword type lets any number found
// there be cast. Play tests ranges of them, so PolyBezier to PolyPolygon and their 16-bit twins
// must stay unbroken and in the same order.
enum RecordType : Dword {
    PolyBezier = 2,
    Polygon = 3,
    Polyline = 4,
    PolyBezierTo = 5,
    PolylineTo = 6,
    PolyPolyline = 7,
    PolyPolygon = 8,
    SetWindowExt = 9,
    SetWindowOrg = 10,
    SetViewportExt = 11,
    SetViewportOrg = 12,
    EndOfFile = 14,
    SetMapMode = 17,
    SetPolyFillMode = 19,
    SetTextAlign = 22,
    SetTextColor = 24,
    MoveTo = 27,
    SaveDc = 33,
    RestoreDc = 34,
    SetWorldTransform = 35,
    ModifyWorldTransform = 36,
    SelectObject = 37,
    CreatePen = 38,
    CreateBrush = 39,
    DeleteObject = 40,
    Ellipse = 42,
    Rectangle = 43,
    LineTo = 54,
    BeginPath = 59,
    CloseFigure = 61,
    FillPath = 62,
    StrokeAndFillPath = 63,
    StrokePath = 64,
    SelectClipPath = 67,
    AbortPath = 68,
    BitBlt = 76,
    StretchBlt = 77,
    StretchDibits = 81,
    CreateFont = 82,
    ExtTextOut = 84,
    PolyBezier16 = 85, ///< The records PolyBezier to PolyPolygon again, with 16-bit points.
    PolyPolygon16 = 91,
    ExtCreatePen = 95,
};

constexpr int BoundsBytes = 16;

using ToolTable = std::map<Dword, Tool>;

// Stock tools have the top bit set in their numbers, so they can share one table with the tools
// that the file creates. A stock number that is missing here yields an empty tool, and selecting
// that changes nothing.
ToolTable StockTools()
{
    constexpr Dword stock = 0x80000000;
    return {{stock + 0, Brush{0, Qt::white}},    {stock + 1, Brush{0, Qt::lightGray}},
            {stock + 2, Brush{0, Qt::darkGray}}, {stock + 3, Brush{0, QColor(64, 64, 64)}},
            {stock + 4, Brush{0, Qt::black}},    {stock + 5, Brush{NullBrushStyle}},
            {stock + 6, Pen{0, 0, Qt::white}},   {stock + 7, Pen{0, 0, Qt::black}},
            {stock + 8, Pen{NullPenStyle}}};
}

QString DecodeText(QByteArrayView bytes)
{
    return QStringDecoder(QStringDecoder::Utf16LE)(bytes);
}

QTransform ReadTransform(Reader& fields)
{
    // Braces make the six reads run from left to right. In parentheses they could run in any order
    // and mix up the matrix.
    return {fields.Read<float>(), fields.Read<float>(), fields.Read<float>(),
            fields.Read<float>(), fields.Read<float>(), fields.Read<float>()};
}

// The matrix comes before the mode, so it is read even when mode 1 discards it. The left factor
// applies first: with a world that moves by 10 and a given scale of 2, x = 1 becomes 12 in mode 2
// and 22 in mode 3.
QTransform Modified(const QTransform& world, Reader& fields)
{
    const QTransform given = ReadTransform(fields);
    switch (fields.Read<Dword>()) {
    case 1: return {};
    case 2: return given * world;
    case 3: return world * given;
    default: return given;
    }
}

Tool ReadTool(RecordType type, Reader& fields)
{
    if (type == CreateBrush) {
        return Brush{fields.Read<Dword>(), fields.Colour()};
    }
    if (type == CreatePen) {
        // The width is stored as a point, of which only x counts.
        return Pen{fields.Read<Dword>(), fields.Point<Long>().x(), fields.Colour()};
    }
    if (type == ExtCreatePen) {
        fields.Take(16); // where its pattern is
        Pen pen{fields.Read<Dword>(), static_cast<qreal>(fields.Read<Dword>())};
        fields.Take(4); // brush style
        pen.Colour = fields.Colour();
        return pen;
    }
    Font font = fields.FontUpToFace<Long>();
    // The face fills 64 bytes, or 32 UTF-16 units, whatever its length. What follows the first
    // null is cut off, or it would become part of the family name.
    font.Face = DecodeText(fields.Take(64)).section(QChar(0), 0, 0);
    return font;
}

// Only the coordinates differ in width between the two sets of records; the counts are Dwords in
// both.
template <typename Coordinate>
void PlayPoints(RecordType type, Reader& fields, Player& player)
{
    fields.Take(BoundsBytes);
    const Dword count = fields.Read<Dword>();
    if (type == PolyPolygon || type == PolyPolyline) {
        fields.Take(4); // the number of points in all
        // The lengths are taken from the record before the vector is made, so a count too large
        // for the record throws without allocating for it.
        const std::vector<QPolygonF> polygons = fields.Polygons<Coordinate, Dword>(count);
        if (type == PolyPolygon) {
            player.Polygons(polygons);
        } else {
            std::ranges::for_each(polygons, std::bind_front(&Player::Polyline, &player));
        }
        return;
    }

    const QPolygonF points = fields.Points<Coordinate>(count);
    switch (type) {
    case Polygon: player.Polygons({points}); break;
    case Polyline: player.Polyline(points); break;
    case PolylineTo: player.LinesTo(points); break;
    case PolyBezierTo: player.CurvesTo(points); break;
    // With no points, value(0) gives the origin instead of reading out of range, and there is no
    // curve to follow.
    default: player.MoveTo(points.value(0)); player.CurvesTo(points.mid(1));
    }
}

/// A bitmap's header and then its bits, each found by an offset into the record and a byte count.
QByteArray ReadBitmap(Reader& fields)
{
    QByteArray dib;
    for (int piece = 0; piece < 2; ++piece) {
        // The offset has to be read before the count, and two reads among the arguments of one
        // call would have no fixed order.
        const Dword offset = fields.Read<Dword>();
        dib += fields.At(offset, fields.Read<Dword>());
    }
    return dib;
}

// A negative width or height is kept, because Player::Bitmap mirrors by it.
QSizeF ReadSize(Reader& fields)
{
    const QPointF size = fields.Point<Long>();
    return {size.x(), size.y()};
}

void PlayStretchDibits(Reader& fields, Player& player)
{
    fields.Take(BoundsBytes);
    const QPointF target = fields.Point<Long>();
    const QRectF source{fields.Point<Long>(), ReadSize(fields)};
    const QByteArray dib = ReadBitmap(fields);
    fields.Take(8); // colour use, raster operation
    // The target's size is the last field of the record, far from its position, so it can be read
    // only after the bitmap's offsets.
    player.Bitmap({target, ReadSize(fields)}, dib, source);
}

void PlayBlt(RecordType type, Reader& fields, Player& player)
{
    fields.Take(BoundsBytes);
    const QRectF target{fields.Point<Long>(), ReadSize(fields)};
    fields.Take(4); // raster operation
    const QPointF source = fields.Point<Long>();
    fields.Take(32); // the source's transform, background and colour use
    const QByteArray dib = ReadBitmap(fields);
    // Only StretchBlt goes on to give a source size. For BitBlt the target's is used, so a target
    // of 40 by 30 takes 40 by 30 from the bitmap.
    player.Bitmap(target, dib, {source, type == StretchBlt ? ReadSize(fields) : target.size()});
}

/// Mode 1 counts in pixels, 2 to 6 in fixed lengths with y upward, and the rest as the extents say.
void ApplyMapMode(Dword mode, QPointF pixelsPerMillimetre, DrawingState& state)
{
    constexpr std::array unitsPerMillimetre{10.0, 100.0, 100 / 25.4, 1000 / 25.4, 1440 / 25.4};
    state.ExtentsApply = mode >= 2;
    if (mode >= 2 && mode <= 6) {
        // This many units span as many pixels as a millimetre has. In mode 2 at 4 pixels per
        // millimetre, 100 units make 100 / 10 * 4 = 40 pixels, and the minus sign turns y upward.
        state.WindowExtent = QPointF(1, -1) * unitsPerMillimetre[mode - 2];
        state.ViewportExtent = pixelsPerMillimetre;
    }
}

void PlayText(Reader& fields, Player& player)
{
    fields.Take(BoundsBytes + 12); // graphics mode, scales
    const QPointF anchor = fields.Point<Long>();
    // In 64 bits the doubling below cannot wrap. A length of 0x80000000 asks for 4294967296 bytes
    // and is refused by At, where 32 bits would have made it 0.
    const std::int64_t length = fields.Read<Dword>();
    player.Text(anchor, DecodeText(fields.At(fields.Read<Dword>(), 2 * length)));
}

// Carries out one record. The reader stands just past the type and size but still spans the whole
// record, as the offsets to bitmaps and text need.
void Play(RecordType type, Reader fields, Player& player, ToolTable& tools,
          QPointF pixelsPerMillimetre)
{
    if (type >= PolyBezier && type <= PolyPolygon) {
        return PlayPoints<Long>(type, fields, player);
    }
    if (type >= PolyBezier16 && type <= PolyPolygon16) {
        // Shifts the type to its 32-bit twin, so 91 becomes 91 - 85 + 2 = 8 and PlayPoints has one
        // set of names to test.
        return PlayPoints<Short>(RecordType{type - PolyBezier16 + PolyBezier}, fields, player);
    }

    DrawingState& state = player.State;
    switch (type) {
    case SaveDc: player.Save(); break;
    case RestoreDc: player.Restore(fields.Read<Long>()); break;
    case SetMapMode: ApplyMapMode(fields.Read<Dword>(), pixelsPerMillimetre, state); break;
    case SetWindowOrg: state.WindowOrigin = fields.Point<Long>(); break;
    case SetWindowExt: state.WindowExtent = fields.Point<Long>(); break;
    case SetViewportOrg: state.ViewportOrigin = fields.Point<Long>(); break;
    case SetViewportExt: state.ViewportExtent = fields.Point<Long>(); break;
    case SetWorldTransform: state.World = ReadTransform(fields); break;
    case ModifyWorldTransform: state.World = Modified(state.World, fields); break;
    case SetPolyFillMode: state.WindingFill = fields.Read<Dword>() == 2; break;
    case SetTextAlign: state.TextAlignment = fields.Read<Dword>(); break;
    case SetTextColor: state.TextColour = fields.Colour(); break;

    case CreateBrush:
    case CreateFont:
    case CreatePen:
    case ExtCreatePen: {
        // The number needs a statement of its own: in an assignment the right side runs first, so
        // ReadTool would otherwise take the number for the tool's first field.
        const Dword number = fields.Read<Dword>();
        tools[number] = ReadTool(type, fields);
        break;
    }
    // An unknown number adds an empty tool to the table, which Select ignores.
    case SelectObject: player.Select(tools[fields.Read<Dword>()]); break;
    case DeleteObject: tools.erase(fields.Read<Dword>()); break;

    case MoveTo: player.MoveTo(fields.Point<Long>()); break;
    case LineTo: player.LinesTo({fields.Point<Long>()}); break;
    case Rectangle: player.Polygons({fields.Corners<Long>()}); break;
    case Ellipse: player.Ellipse(fields.Corners<Long>()); break;
    case ExtTextOut: PlayText(fields, player); break;
    case BitBlt:
    case StretchBlt: PlayBlt(type, fields, player); break;
    case StretchDibits: PlayStretchDibits(fields, player); break;

    case BeginPath: player.BeginPath(); break;
    case CloseFigure: player.CloseFigure(); break;
    case FillPath: player.PaintPath(true, false); break;
    case StrokePath: player.PaintPath(false, true); break;
    case StrokeAndFillPath: player.PaintPath(true, true); break;
    // Both drop the path unpainted. This also ends the collecting, so later shapes are drawn
    // again.
    case SelectClipPath:
    case AbortPath: player.PaintPath(false, false); break;
    // The header record ends up here too, since PlayEmf starts its loop at offset 0.
    default: break;
    }
}

/// The drawing's place on the device that it was made for.
struct Header {
    QRectF Frame; ///< In pixels.
    QPointF PixelsPerMillimetre;
};

Header ReadHeader(Reader header)
{
    header.Take(8 + BoundsBytes);
    const QRectF hundredthsOfMillimetres = header.Corners<Long>();
    header.Take(32); // signature, version, counts, description
    const QPointF pixels = header.Point<Long>();
    const QPointF millimetres = header.Point<Long>();
    if (millimetres.x() <= 0 || millimetres.y() <= 0) {
        ThrowDamaged();
    }
    // At 1920 pixels to 480 millimetres the density is 4, so a frame 10000 hundredths wide becomes
    // 10000 * 4 / 100 = 400 pixels. The check above keeps zero out of the divisor.
    const QPointF density(pixels.x() / millimetres.x(), pixels.y() / millimetres.y());
    return {QTransform::fromScale(density.x() / 100, density.y() / 100)
                .mapRect(hundredthsOfMillimetres),
            density};
}

} // namespace

QImage PlayEmf(QIODevice& file)
{
    // The readers only view these bytes, so the array has to outlive them all.
    const QByteArray bytes = file.readAll();
    const Reader whole(bytes);
    const auto [frame, pixelsPerMillimetre] = ReadHeader(whole);
    Player player(frame, frame.size());
    ToolTable tools = StockTools();

    // Offsets within a record count from its start, so its reader spans its type and size too.
    for (std::int64_t offset = 0;;) {
        const Dword size = Reader(whole.At(offset + 4, 4)).Read<Dword>();
        Reader fields(whole.At(offset, size));
        const auto type = RecordType{fields.Read<Dword>()};
        // This also keeps the loop moving: a record of fewer than 8 bytes throws by this point, so
        // a size of 0 cannot repeat forever. A file without an end record throws once the offset
        // passes its last byte.
        fields.Take(sizeof size);
        if (type == EndOfFile) {
            return player.Finish();
        }
        Play(type, fields, player, tools, pixelsPerMillimetre);
        offset += size;
    }
}

} // namespace Forms::Metafile
