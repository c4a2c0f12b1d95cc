#pragma once

#include <QImage>

namespace platform {

// The picture in a file, upright and shrunk to fit a square of the given edge. Null for whatever
// is not a regular file in a readable format. Call it on a worker.
QImage readThumbnail(const QString &path, int edge);

} // namespace platform
