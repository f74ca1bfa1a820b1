#pragma once

#include "tests/support/pictures.h"

#include <sys/resource.h>

namespace Testing {

/// The full path of a file of the project, such as "resources/start.bmp".
QString ProjectFile(const QString& path);

QByteArray ReadFile(const QString& path);
void WriteFile(const QString& path, const QByteArray& bytes);

/// What a folder holds, hidden files included.
QStringList FilesIn(const QString& folder);

/// Runs ImageMagick, the tests' independent encoder and decoder, and returns what it prints.
QByteArray Magick(const QStringList& arguments);
Picture DecodedByMagick(const QString& path);

/// What ImageMagick says of the file, going by its content: "%m" is its format, "%Q" its quality.
QString Identify(const QString& path, const QString& format);

/// Lowers one of the process's real limits while it lives.
class ScopedLimit {
public:
    /// As on a disk that is full once a file has that many bytes.
    static ScopedLimit FileSize(rlim_t bytes);

    /// Leaves the process that many bytes more than it has now. Not for use under ASan, whose
    /// allocator ends the process instead of throwing.
    static ScopedLimit SpareMemory(rlim_t bytes);

    ScopedLimit(const ScopedLimit&) = delete;
    ~ScopedLimit();

private:
    ScopedLimit(int resource, rlim_t limit);

    int Resource;
    rlimit Before{};
};

} // namespace Testing
