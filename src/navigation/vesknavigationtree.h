#pragma once

#include "cloud/veskcloudfileiteminfo.h"
#include "locationrules.h"

#include <cloudservice/records.h>

#include <QMap>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QWidget>

#include <string>

class VeskDialogExProxy;
class VeskFileDialogContentWidget;
class VeskLocationListMenu;
class VeskLocationListSpecialModel;
class VeskLocationListView;
class VeskNavigationTreeBottomWidget;

// The dialog's left column: the title, the list of special locations and, when saving, the way back
// to the document's own folder. It shows no files: it asks for a location by signal, and is told
// which location is shown so that the highlight follows.
//
// It also chooses the dialog's first location. That happens from the event loop after init(), and
// may wait for the cloud; a choice that comes after the user has gone somewhere is dropped.
class VeskNavigationTree final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskNavigationTree(QWidget *parent = nullptr);
    ~VeskNavigationTree() override;

    // These two come before init(). The store is not owned and may be null.
    void setParamMap(VeskDialogExProxy *params) { m_params = params; }
    void setSaveAs(bool saveAs) { m_isSaveAs = saveAs; }
    // Reads VeskFileListUtil's dialog flags, so the window sets those first.
    void init();
    void setInitialDir(const QString &dir) { m_initialDir = dir; }

    // Highlights the entry that holds the location.
    void selectLocation(const QString &path, const QString &id, bool requestFiles);
    // Highlights the first entry with this identifier or local path.
    void selectLocationById(const QString &locationId, bool click);

    // The location that was chosen for want of another, or for a document in the cloud's cache.
    bool isCurrentLocation(const QString &path, const QString &id) const;
    bool isCompanyLocationPath(const QString &path) const;
    bool isLastSavePosition(const QString &path, const QString &id) const;

    QSize sizeHint() const override;

signals:
    void requestLocationFiles(const QString &path, const QString &id);
    void recentFilesRequested();
    void sigInitRecentFilter();
    // To be answered with onJumpToLastSavePosition().
    void signalJumpToLastSavePosition(const QString &path, const QString &id);
    void thirdCloudFilesRequested(const QString &id);
    void sigCustomLocationClicked(const QString &id);

public slots:
    void setCurContainWidget(VeskFileDialogContentWidget *widget);
    void informLocationChanged(const QString &path, const QString &id);
    void onJumpToLastSavePosition(const QString &path, const QString &id);
    void onPinFavoriteLocRequest(const QString &path, const QString &itemKey,
                                 const QString &groupId, const QString &fileId, int kind);
    void onCancelPinFavoriteLocRequest(const QString &path, const QString &itemKey,
                                       const QString &groupId, const QString &fileId);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    // Replies, which the cloud calls by name.
    void onGetCloudItemInfoFinished(bool ok, const tev::lumo::CloudItemPathInfo &info);
    void slot_getOriginPositionInfo(bool ok, const tev::lumo::CloudItemPathInfo &info);
    void slot_getLastCloudFileInfo(bool ok, const QString &requestId,
                                   const GetCloudFileInfoResult &result);
    void slot_getLastCloudFileInfo(bool ok, const QString &requestId, const std::string &bytes);
    void slot_loadLastCloudDirFinished(bool ok, const QString &key,
                                       const VeskCloudFileItemInfo &folder,
                                       const VeskCloudFileItemInfoList &children, bool incremental);
};
