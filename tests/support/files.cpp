/*
 * Gives the tests their view of the world outside the program: project files, folder listings,
 * ImageMagick's reading of a picture, and limits that make writes or allocations fail.
 * DecodedByMagick and Identify both go through Magick, which runs convert and turns its failure
 * into a failed expectation.
 */
#include "tests/support/files.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <csignal>
#include <unistd.h>

namespace Testing {

QString ProjectFile(const QString& path)
{
    return PROJECT_FOLDER "/" + path;
}

QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << qPrintable(path);
    return file.readAll();
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << qPrintable(path);
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QStringList FilesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

QByteArray Magick(const QStringList& arguments)
{
    QProcess magick;
    magick.start("convert", arguments);
    EXPECT_TRUE(magick.waitForFinished() && magick.exitCode() == 0)
        << magick.readAllStandardError().toStdString();
    return magick.readAllStandardOutput();
}

Picture DecodedByMagick(const QString& path)
{
    // Takes the first frame and lays it on white, so that transparent pixels have a definite
    // colour to compare.
    return FromImage(QImage::fromData(Magick({path + "[0]", "-colorspace", "sRGB", "-background",
                                              "white", "-flatten", "-depth", "8", "ppm:-"})));
}

QString Identify(const QString& path, const QString& format)
{
    return Magick({path, "-format", format, "info:"});
}

ScopedLimit ScopedLimit::FileSize(rlim_t bytes)
{
    // By default this signal ends the process; once ignored, it lets a write past the limit fail
    // with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    return {RLIMIT_FSIZE, bytes};
}

ScopedLimit ScopedLimit::SpareMemory(rlim_t bytes)
{
    // The first field of statm is the size of the address space in pages, so the limit becomes the
    // present size plus the spare bytes.
    const rlim_t pages = ReadFile("/proc/self/statm").split(' ').first().toULongLong();
    return {RLIMIT_AS, pages * getpagesize() + bytes};
}

ScopedLimit::ScopedLimit(int resource, rlim_t limit) : Resource(resource)
{
    getrlimit(resource, &Before);
    // The hard limit stays as it was: an unprivileged process could not raise it again, and the
    // destructor could not restore Before.
    const rlimit lowered{limit, Before.rlim_max};
    EXPECT_EQ(setrlimit(resource, &lowered), 0);
}

ScopedLimit::~ScopedLimit()
{
    setrlimit(Resource, &Before);
}

} // namespace Testing
