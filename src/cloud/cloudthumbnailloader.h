#pragma once

#include <QFutureWatcher>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>

#include <optional>

class VeskAbstractListContentModel;

// Puts the image files that the service has written into the rows of one model. They are decoded
// on a worker, a few at a time, so that a folder of photographs neither stalls the window nor
// keeps the worker busy once the user has left it.
class CloudThumbnailLoader final : public QObject
{
    Q_OBJECT

public:
    // The model's loader, a child of it that is made on first use.
    static CloudThumbnailLoader *of(VeskAbstractListContentModel *model);

    ~CloudThumbnailLoader() override;

    void load(const QString &fileId, const QString &imagePath);

private:
    struct Thumbnail
    {
        QString fileId;
        QString path;
        QImage image;
    };
    using Slice = QList<Thumbnail>;

    explicit CloudThumbnailLoader(VeskAbstractListContentModel *model);

    void decodeNextSlice();
    void applySlice();
    QModelIndex indexOf(const QString &fileId);

    VeskAbstractListContentModel *const m_model;
    Slice m_waiting;
    QFutureWatcher<Slice> m_decoding;
    bool m_busy = false;
    std::optional<QHash<QString, int>> m_firstRowById; // dropped whenever rows move
};
