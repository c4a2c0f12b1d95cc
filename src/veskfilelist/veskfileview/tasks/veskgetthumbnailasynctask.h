#pragma once

#include "veskfilelistasynctask.h"

#include <QImage>
#include <QStringList>

// Decodes the images among some local files, each to fit a square of `size` pixels.
class VeskGetThumbnailAsyncTask final : public VeskFileListAsyncTask
{
    Q_OBJECT

public:
    VeskGetThumbnailAsyncTask(VThreadTaskPoster *poster, const QStringList &paths, int size);

signals:
    // From the worker, for each file that could be read.
    void sig_finished(const QString &path, const QImage &image);

private:
    void doRun(bool) override;
    QImage thumbnailOf(const QString &path) const;

    const QStringList m_paths;
    const int m_size;
};
