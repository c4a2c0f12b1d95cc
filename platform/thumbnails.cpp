#include <platform/thumbnails.h>

#include "posix.h"

#include <QImageReader>

#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

// Most formats are decoded at full size before they shrink, and a small file can claim any size.
constexpr qint64 MaxDecodedPixels = 50'000'000;

// The kind is tested again on the open file, in case the name was swapped meanwhile.
bool openRegularFile(QFile &file, const QString &path)
{
    if (fileKind(path) != FileKind::Regular)
        return false;
    const int fd = open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;

    struct stat status;
    if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)
        && file.open(fd, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        return true;
    }
    close(fd);
    return false;
}

bool isAffordable(const QSize &size, const QByteArray &format)
{
    // The JPEG decoder shrinks each side by up to eight while it reads.
    constexpr int JpegReduction = 8 * 8;
    const qint64 pixels = qint64(size.width()) * size.height();
    return pixels / (format == "jpeg" ? JpegReduction : 1) <= MaxDecodedPixels;
}

QSize fitted(const QSize &size, int edge)
{
    if (size.width() <= edge && size.height() <= edge)
        return size;
    return size.scaled(edge, edge, Qt::KeepAspectRatio).expandedTo({1, 1});
}

} // namespace

QImage readThumbnail(const QString &path, int edge)
{
    QFile file;
    if (edge <= 0 || !openRegularFile(file, path))
        return {};

    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (size.isEmpty() || !isAffordable(size, reader.format()))
        return {};
    reader.setScaledSize(fitted(size, edge));
    return reader.read();
}

} // namespace platform
