// The records of the 16-bit metafile format.

#include "platform/forms/metafile/metafile.h"
#include "platform/forms/metafile/player.h"
#include "platform/forms/metafile/reader.h"

#include <QStringDecoder>

#include <map>
#include <set>

namespace Forms::Metafile {
namespace {

using Short = std::int16_t;
using Word = std::uint16_t;

// The fixed underlying type lets any 16-bit value be held here, listed or not. Unlisted types stay
// in the record list and fall through to the default case of Play.
enum RecordType : Word {
    EndOfFile = 0x0000,
    SaveDc = 0x001E,
    CreatePalette = 0x00F7,
    SetPolyFillMode = 0x0106,
    RestoreDc = 0x0127,
    SelectObject = 0x012D,
    SetTextAlign = 0x012E,
    DibCreatePatternBrush = 0x0142,
    DeleteObject = 0x01F0,
    CreatePatternBrush = 0x01F9,
    SetTextColor = 0x0209,
    SetWindowOrg = 0x020B,
    SetWindowExt = 0x020C,
    LineTo = 0x0213,
    MoveTo = 0x0214,
    CreatePen = 0x02FA,
    CreateFont = 0x02FB,
    CreateBrush = 0x02FC,
    Polygon = 0x0324,
    Polyline = 0x0325,
    Ellipse = 0x0418,
    Rectangle = 0x041B,
    TextOut = 0x0521,
    PolyPolygon = 0x0538,
    CreateRegion = 0x06FF,
    DibBitBlt = 0x0940,
    ExtTextOut = 0x0A32,
    DibStretchBlt = 0x0B41,
    StretchDib = 0x0F43,
};

// Fields covers just the parameters that follow the size and type. Play and FirstWindow both read
// from a copy, so looking up the window first does not use up the record that is played later.
struct Record {
    RecordType Type;
    Reader Fields;
};

// Walks the file from record to record by their sizes and stops only at an EndOfFile record, which
// is not stored. The counts in the header are skipped, not consulted.
std::vector<Record> ReadRecords(Reader file)
{
    constexpr int headerBytes = 18;
    file.Take(headerBytes);
    std::vector<Record> records;
    for (;;) {
        // Held in 64 bits, so that doubling a large 32-bit count below cannot overflow.
        const std::int64_t words = file.Read<std::uint32_t>();
        const auto type = RecordType{file.Read<Word>()};
        if (type == EndOfFile) {
            return records;
        }
        // The count is in 16-bit words and includes the size (two words) and the type (one). A
        // SetWindowExt of 5 words thus leaves 2 * (5 - 3) = 4 bytes, one point.
        records.push_back({type, Reader(file.Take(2 * (words - 3)))});
    }
}

// Outside lists of points, this format stores coordinates backwards: y before x, the end first.

QPointF BackwardPoint(Reader& fields)
{
    return fields.Point<Short>().transposed();
}

QRectF BackwardCorners(Reader& fields)
{
    // The end comes first in the data but second in the rectangle, so it has to be read into a
    // local. The words 40, 30, 20, 10 give the corners (10, 20) and (30, 40).
    const QPointF end = BackwardPoint(fields);
    return {BackwardPoint(fields), end};
}

QRectF BackwardBox(Reader& fields)
{
    const QPointF size = BackwardPoint(fields);
    return {BackwardPoint(fields), QSizeF(size.x(), size.y())};
}

QString DecodeText(QByteArrayView bytes, std::uint8_t characterSet)
{
    static const std::map<int, const char*> codePages{
        {128, "Shift_JIS"},    {129, "windows-949"},  {134, "GBK"},         {136, "Big5"},
        {161, "windows-1253"}, {204, "windows-1251"}, {238, "windows-1250"}};
    const auto known = codePages.find(characterSet);
    // A character set outside the table is read as windows-1252. Qt may lack a codec for a listed
    // name, and then Latin-1 steps in, which has a character for every byte.
    QStringDecoder decoder(known == codePages.end() ? "windows-1252" : known->second);
    return decoder.isValid() ? decoder(bytes) : QString::fromLatin1(bytes);
}

Font ReadFont(Reader& fields)
{
    constexpr int longestFace = 32; // The field's size, which writers may fall short of.
    // This has to come first: it leaves the face name as the rest of the record, and supplies the
    // character set needed to decode it.
    Font font = fields.FontUpToFace<Short>();
    font.Face =
        DecodeText(fields.TakeRest(), font.CharacterSet).left(longestFace).section(QChar(0), 0, 0);
    return font;
}

/// A file numbers its tools by the lowest number that is free when each is created.
class ToolTable {
public:
    void Add(const Tool& tool)
    {
        // When nothing is freed, the numbers in use are exactly 0 to size - 1, so the size is the
        // next one. With 0, 1 and 2 in use, removing 1 makes the next tool 1 and the one after it
        // 3.
        Tools[Freed.empty() ? Tools.size() : Freed.extract(Freed.begin()).value()] = tool;
    }
    void Remove(std::size_t number)
    {
        // Only a number that was in use is freed. Otherwise a repeated or stray deletion would put
        // a number into Freed that Add could hand out wrongly.
        if (Tools.erase(number) > 0) {
            Freed.insert(number);
        }
    }
    // Returns a copy, which a later Remove cannot invalidate. An unknown number gives the same
    // empty Tool that the placeholders hold.
    Tool Get(std::size_t number) const
    {
        return Tools.contains(number) ? Tools.at(number) : Tool();
    }

private:
    std::map<std::size_t, Tool> Tools;
    // Shares no number with Tools. Together the two hold every number handed out so far, without
    // gaps.
    std::set<std::size_t> Freed;
};

void Play(RecordType type, Reader fields, Player& player, ToolTable& tools)
{
    DrawingState& state = player.State;
    switch (type) {
    case SaveDc: player.Save(); break;
    case RestoreDc: player.Restore(fields.Read<Short>()); break;
    case SetWindowOrg: state.WindowOrigin = BackwardPoint(fields); break;
    case SetWindowExt: state.WindowExtent = BackwardPoint(fields); break;
    case SetPolyFillMode: state.WindingFill = fields.Read<Word>() == 2; break;
    case SetTextAlign: state.TextAlignment = fields.Read<Word>(); break;
    case SetTextColor: state.TextColour = fields.Colour(); break;

    case CreatePen:
        // Braces evaluate their contents from left to right, which keeps the reads in file order.
        // The width is stored as a point, whose y must be consumed to reach the colour.
        tools.Add(Pen{fields.Read<Word>(), fields.Point<Short>().x(), fields.Colour()});
        break;
    case CreateBrush: tools.Add(Brush{fields.Read<Word>(), fields.Colour()}); break;
    case CreateFont: tools.Add(ReadFont(fields)); break;
    case CreatePalette:
    case CreatePatternBrush:
    case CreateRegion:
    // These tools are not drawn with, but must still take a number. After a pen and a palette a
    // brush is number 2; without the placeholder it would be 1, and later selections would miss
    // it.
    case DibCreatePatternBrush: tools.Add({}); break;
    case SelectObject: player.Select(tools.Get(fields.Read<Word>())); break;
    case DeleteObject: tools.Remove(fields.Read<Word>()); break;

    case MoveTo: player.MoveTo(BackwardPoint(fields)); break;
    case LineTo: player.LinesTo({BackwardPoint(fields)}); break;
    case Polyline: player.Polyline(fields.Points<Short>(fields.Read<Word>())); break;
    case Polygon: player.Polygons({fields.Points<Short>(fields.Read<Word>())}); break;
    case PolyPolygon: player.Polygons(fields.Polygons<Short, Word>(fields.Read<Word>())); break;
    case Rectangle: player.Polygons({BackwardCorners(fields)}); break;
    case Ellipse: player.Ellipse(BackwardCorners(fields)); break;

    case TextOut: {
        const int length = fields.Read<Word>();
        const QString text = DecodeText(fields.Take(length), state.CurrentFont.CharacterSet);
        // The text is padded to whole words: after 5 characters one more byte is skipped, or the
        // position behind it would be read askew.
        fields.Take(length % 2);
        player.Text(BackwardPoint(fields), text);
        break;
    }
    case ExtTextOut: {
        constexpr Word withRectangle = 6;
        const QPointF anchor = BackwardPoint(fields);
        const int length = fields.Read<Word>();
        // Either of the two option bits means that a rectangle of four 16-bit words stands between
        // the options and the text.
        fields.Take(fields.Read<Word>() & withRectangle ? 8 : 0);
        player.Text(anchor, DecodeText(fields.Take(length), state.CurrentFont.CharacterSet));
        break;
    }
    case DibBitBlt: {
        fields.Take(4); // raster operation
        const QPointF source = BackwardPoint(fields);
        const QRectF target = BackwardBox(fields);
        // The record has no source size, so the target's is used and the bitmap is not scaled.
        player.Bitmap(target, fields.TakeRest().toByteArray(), {source, target.size()});
        break;
    }
    case DibStretchBlt:
    case StretchDib: {
        // StretchDib has one more word here than DibStretchBlt, the colour use.
        fields.Take(type == StretchDib ? 6 : 4); // raster operation, colour use
        const QRectF source = BackwardBox(fields);
        const QRectF target = BackwardBox(fields);
        player.Bitmap(target, fields.TakeRest().toByteArray(), source);
        break;
    }
    default: break;
    }
}

/// A file without a placeable header has only its first window to give it a size.
QRectF FirstWindow(const std::vector<Record>& records)
{
    const auto window = std::ranges::find(records, SetWindowExt, &Record::Type);
    if (window == records.end()) {
        ThrowDamaged();
    }
    Reader fields = window->Fields;
    return {QPointF(), BackwardPoint(fields)};
}

} // namespace

QImage PlayWmf(QIODevice& file)
{
    const QByteArray bytes = file.readAll();
    Reader reader(bytes);

    constexpr qreal pixelsPerInch = 96;
    std::optional<QRectF> placed;
    // Without a placeable header one unit is one pixel. With one, a box 2880 units wide at 1440
    // units per inch becomes 2880 * 96 / 1440 = 192 pixels.
    qreal unitsPerInch = pixelsPerInch;
    // One byte is enough, as the other signatures that LoadPicture sends here begin with 1 or 2.
    if (bytes.startsWith('\xD7')) {
        reader.Take(6); // signature, handle
        placed = reader.Corners<Short>();
        // At least 1, because the picture's size is divided by it.
        unitsPerInch = std::max<Word>(reader.Read<Word>(), 1);
        reader.Take(6); // reserved, checksum
    }
    const std::vector<Record> records = ReadRecords(reader);
    const QRectF window = placed ? *placed : FirstWindow(records);

    // Whatever window the file sets, it fills the picture.
    Player player({0, 0, 1, 1}, window.normalized().size() * pixelsPerInch / unitsPerInch);
    player.State.ExtentsApply = true;
    player.State.WindowOrigin = window.topLeft();
    // Keeps the signs that normalized() drops from the picture's size: an extent of 500 by -400
    // gives a size based on 500 by 400, but -400 stays in the state.
    player.State.WindowExtent = {window.width(), window.height()};

    ToolTable tools;
    for (const Record& record : records) {
        Play(record.Type, record.Fields, player, tools);
    }
    return player.Finish();
}

} // namespace Forms::Metafile
