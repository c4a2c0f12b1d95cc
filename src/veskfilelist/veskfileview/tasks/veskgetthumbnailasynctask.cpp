#include "veskgetthumbnailasynctask.h"

#include "veskfilelist/util/localpaths.h"

#include <platform/blocking.h>
#include <platform/thumbnails.h>

#include <memory>

namespace {
// A decoder cannot be told to stop, and one that is merely busy must not be left behind.
constexpr std::chrono::seconds LongestDecoding(3);
} // namespace

VeskGetThumbnailAsyncTask::VeskGetThumbnailAsyncTask(VThreadTaskPoster *poster,
                                                     const QStringList &paths, int size)
    : VeskFileListAsyncTask(poster)
    , m_paths(paths)
    , m_size(size)
{}

void VeskGetThumbnailAsyncTask::doRun(bool)
{
    for (const QString &path : m_paths) {
        if (isCancelled())
            return;
        const QImage image = thumbnailOf(path);
        if (!image.isNull() && !isCancelled())
            emit sig_finished(path, image);
    }
}

QImage VeskGetThumbnailAsyncTask::thumbnailOf(const QString &path) const
{
    const auto image = std::make_shared<QImage>();
    const auto decode = [image, path, size = m_size](const platform::CancelTest &) {
        if (VeskFileListUtil::isImageFile(path, true))
            *image = platform::readThumbnail(path, size);
    };
    const auto cancelled = [this] { return isCancelled(); };
    return platform::runUnlessStuck(decode, cancelled, LongestDecoding) ? *image : QImage();
}
