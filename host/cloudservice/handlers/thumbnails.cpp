// Thumbnails of image files. The reply holds the first batch; the others follow as pushes.

#include "handlers.h"

#include "../backend.h"

#include <cloudservice/vlumoeventobject.h>

#include <QDir>
#include <QImage>
#include <QImageReader>
#include <QSaveFile>

namespace lumo = tev::lumo;

namespace cloudservice {

namespace {

constexpr size_t BatchSize = 32;
constexpr int DefaultSide = 256;
constexpr int MaxSide = 1024;
constexpr qint64 MaxSourcePixels = 100'000'000;

using Wishes = std::vector<lumo::GetFileThumbnailArgEntry>;

int side(int wanted)
{
    return wanted > 0 ? qMin(wanted, MaxSide) : DefaultSide;
}

bool render(const QString &source, const QSize &bounds, const QString &target)
{
    QImageReader reader(source);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (qint64(size.width()) * size.height() > MaxSourcePixels)
        return false;
    if (size.width() > bounds.width() || size.height() > bounds.height())
        reader.setScaledSize(size.scaled(bounds, Qt::KeepAspectRatio).expandedTo({1, 1}));

    const QImage image = reader.read();
    QSaveFile file(target);
    return !image.isNull() && file.open(QIODevice::WriteOnly) && image.save(&file, "PNG")
           && file.commit();
}

// Empty when the file is no image.
QString thumbnailOf(const Context &context, const lumo::GetFileThumbnailArgEntry &wish)
{
    auto lock = context.store().lock();
    const auto file = context.find(wish.groupId, wish.fileId);
    lock.unlock();
    if (!file || file->isFolder())
        return {};

    const QSize bounds(side(wish.width), side(wish.height));
    const QString folder = context.store().statePath("thumbnails");
    const QString path = folder
                         + QStringLiteral("/%1-%2-%3x%4.png")
                               .arg(file->id)
                               .arg(file->status.modifiedNs)
                               .arg(bounds.width())
                               .arg(bounds.height());
    const bool exists = QFileInfo::exists(path)
                        || (QDir().mkpath(folder) && render(file->backingPath(), bounds, path));
    return exists ? path : QString();
}

// Makes the batch that starts at `first`, and has the next one made and pushed after it.
std::vector<FileThumbnailEntry> makeBatch(Context &context,
                                          const std::shared_ptr<const Wishes> &wishes, size_t first)
{
    // In document-centre mode nobody listens to these pushes.
    const size_t end =
        context.options().docCenter ? wishes->size() : std::min(wishes->size(), first + BatchSize);
    std::vector<FileThumbnailEntry> thumbnails;
    for (size_t i = first; i < end; ++i) {
        if (const QString path = thumbnailOf(context, (*wishes)[i]); !path.isEmpty())
            thumbnails.push_back({(*wishes)[i].fileId, path.toStdString()});
    }

    if (end < wishes->size()) {
        context.afterReply([wishes, end](Backend &backend) {
            backend.run(Lane::Parallel, [wishes, end](Context &next) {
                if (next.options().signedIn) {
                    next.push(&VLumoEventObject::signal_notifyFileThumbnail,
                              {makeBatch(next, wishes, end)});
                }
            });
        });
    }
    return thumbnails;
}

GetFileThumbnailResult getFileThumbnail(Context &context, const lumo::GetFileThumbnailArg &arg)
{
    GetFileThumbnailResult result;
    result.thumbnails = makeBatch(context, std::make_shared<const Wishes>(arg.fileItems), 0);
    return result;
}

} // namespace

void addThumbnailHandlers(Router &router)
{
    router.add("getFileThumbnail", "GetFileThumbnailArg", getFileThumbnail, Query, Lane::Parallel);
}

} // namespace cloudservice
