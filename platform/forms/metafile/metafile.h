#pragma once

#include <QIODevice>
#include <QImage>

/// Plays metafiles onto a white picture: lines, curves, polygons, rectangles, ellipses, text and
/// embedded bitmaps, with their pens, brushes and fonts. Other records are skipped.
/// Both functions throw PictureError or std::bad_alloc.
namespace Forms::Metafile {

QImage PlayWmf(QIODevice& file);
QImage PlayEmf(QIODevice& file);

} // namespace Forms::Metafile
