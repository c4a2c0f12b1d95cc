#include "cloudthumbnailloader.h"

#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

#include <brulite/vthreadtaskposter.h>
#include <platform/threads.h>

#include <QFutureInterface>
#include <QPixmap>

namespace {
constexpr int SliceSize = 32;
}

CloudThumbnailLoader *CloudThumbnailLoader::of(VeskAbstractListContentModel *model)
{
    auto *loader = model->findChild<CloudThumbnailLoader *>({}, Qt::FindDirectChildrenOnly);
    return loader ? loader : new CloudThumbnailLoader(model);
}

CloudThumbnailLoader::CloudThumbnailLoader(VeskAbstractListContentModel *model)
    : QObject(model)
    , m_model(model)
{
    const auto forgetRows = [this] { m_firstRowById.reset(); };
    connect(model, &QAbstractItemModel::rowsInserted, this, forgetRows);
    connect(model, &QAbstractItemModel::rowsRemoved, this, forgetRows);
    connect(model, &QAbstractItemModel::rowsMoved, this, forgetRows);
    connect(model, &QAbstractItemModel::layoutChanged, this, forgetRows);
    connect(model, &QAbstractItemModel::modelReset, this, forgetRows);
    connect(&m_decoding, &QFutureWatcherBase::finished, this, &CloudThumbnailLoader::applySlice);
}

// A slice on the worker then stops at its next image, and what it has decoded is dropped with it.
CloudThumbnailLoader::~CloudThumbnailLoader()
{
    m_decoding.cancel();
}

void CloudThumbnailLoader::load(const QString &fileId, const QString &imagePath)
{
    if (fileId.isEmpty() || imagePath.isEmpty())
        return;
    m_waiting.append({fileId, imagePath, {}});
    if (!m_busy)
        decodeNextSlice();
}

void CloudThumbnailLoader::decodeNextSlice()
{
    Slice slice;
    while (slice.size() < SliceSize && !m_waiting.isEmpty()) {
        const Thumbnail thumbnail = m_waiting.takeFirst();
        if (indexOf(thumbnail.fileId).isValid())
            slice.append(thumbnail);
    }
    VThreadTaskPoster *poster = VeskFileListService::instance()->threadTaskPoster();
    m_busy = poster && !slice.isEmpty();
    if (!m_busy)
        return;

    // The worker holds only its own reference to the future's state, never the loader, so the
    // loader may die at any time; the state's last reference, on either thread, frees the result.
    QFutureInterface<Slice> future;
    future.reportStarted();
    m_decoding.setFuture(future.future());
    const auto decode = [future, slice](volatile bool &cancelled) mutable {
        platform::runBelowTheWindow();
        for (Thumbnail &thumbnail : slice) {
            if (cancelled || future.isCanceled())
                break;
            if (VeskFileListUtil::isContentLocal(thumbnail.path))
                thumbnail.image.load(thumbnail.path);
        }
        future.reportFinished(future.isCanceled() ? nullptr : &slice);
    };
    poster->postTask(decode, {Q_FUNC_INFO, __FILE__, __LINE__});
}

void CloudThumbnailLoader::applySlice()
{
    const Slice slice = m_decoding.result();
    for (const Thumbnail &thumbnail : slice) {
        const QModelIndex index = indexOf(thumbnail.fileId);
        if (index.isValid() && !thumbnail.image.isNull())
            m_model->setData(index, QPixmap::fromImage(thumbnail.image), ThumbnailRole);
    }
    decodeNextSlice();
}

QModelIndex CloudThumbnailLoader::indexOf(const QString &fileId)
{
    if (!m_firstRowById) {
        m_firstRowById.emplace();
        const FileInfoList &rows = m_model->items();
        for (int row = rows.size() - 1; row >= 0; --row) {
            if (const QString &id = rows.at(row).details->fileId; !id.isEmpty())
                m_firstRowById->insert(id.toCaseFolded(), row);
        }
    }
    // A record can also be replaced where it is.
    const QModelIndex index = m_model->index(m_firstRowById->value(fileId.toCaseFolded(), -1));
    const bool matches =
        index.data(FileIdRole).toString().compare(fileId, Qt::CaseInsensitive) == 0;
    return matches ? index : QModelIndex();
}
