#pragma once

#include <QIODevice>
#include <QImage>

namespace SystemApi {

/// Writes `picture` as a GIF, first reducing its colours unless it is Format_Indexed8. False if it
/// is too large for the format or cannot be written.
bool WriteGif(const QImage& picture, QIODevice& file);

} // namespace SystemApi
