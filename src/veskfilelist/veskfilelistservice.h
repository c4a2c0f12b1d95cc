#pragma once

#include <QModelIndex>
#include <QObject>
#include <QPointer>

class QAbstractItemView;
class VeskAbstractLocationListModel;
class VeskFileListDrawingProps;
class VThreadTaskPoster;

// What outlives a dialog: the poster of the background tasks and the delegates' drawing
// properties. It is also the way to the navigation's location list from anywhere else. A child of
// the application object, used on the GUI thread.
class VeskFileListService final : public QObject
{
    Q_OBJECT

public:
    static VeskFileListService *instance();

    // Null once the application is about to quit.
    VThreadTaskPoster *threadTaskPoster();
    VeskFileListDrawingProps *drawingProps() const { return m_drawingProps; }

    // Each dialog's navigation registers its own; they read as absent once they are destroyed.
    void setLocationListView(QAbstractItemView *view);
    void setLocationListModel(VeskAbstractLocationListModel *model);
    VeskAbstractLocationListModel *locationListModel() const;
    QModelIndex currentLocationIndex() const;

    // Whether the location list has such an entry.
    bool containsCloudItem(const QString &fileId, const QString &groupId) const;
    bool containsLocationId(const QString &id) const;

private:
    VeskFileListService();
    ~VeskFileListService() override;

    void onAppAboutToQuit();

    VThreadTaskPoster *m_threadTaskPoster = nullptr;
    VeskFileListDrawingProps *m_drawingProps;
    bool m_quitting = false;
    QPointer<VeskAbstractLocationListModel> m_locationListModel;
    QPointer<QAbstractItemView> m_locationListView;
};
