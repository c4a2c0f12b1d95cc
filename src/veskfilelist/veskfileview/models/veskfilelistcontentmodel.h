#pragma once

#include "locationhistory.h"
#include "veskabstractlistcontentmodel.h"

class VeskContentModelCloudLogic;
class VeskContentModelLocalLogic;

// The cloud identity of the folder that is being opened.
struct LocationMeta
{
    QString fileId;
    QString itemGroupId;
    QString groupId;
    QString fileName;
    QString itemKey;
    QString locationPath;
    bool valid = false;
};

// The model of the folder that is shown, local or cloud. It knows where the user is and has been;
// the rows come from its two data sources, which the content pane drives.
//
// A location is a path and an identifier. The identifier of a local location is empty.
class VeskFileListContentModel final : public VeskAbstractListContentModel
{
    Q_OBJECT

public:
    VeskFileListContentModel(QObject *parent, provider::VeskViewConfigProvider *provider);

    // Never null.
    VeskContentModelLocalLogic *localLogic() const { return m_localLogic; }
    VeskContentModelCloudLogic *cloudLogic() const { return m_cloudLogic; }

    QString currentLocationPath() const { return m_currentPath; }
    QString currentLocationId() const { return m_currentId; }
    bool isCurrentLocation(const QString &path, const QString &id) const;
    // Makes it the current location and, if `record`, the last of the history. Loads nothing.
    void requestLocation(const QString &path, const QString &id, bool flag, bool record);
    // Empty at the top. The flag is always false.
    QString parentLocation(QString &id, bool &flag) const;
    QString parentLocationPath() const;
    bool isInShareLocation() const;
    LocationMeta currentLocationMeta() const { return m_currentMeta; }
    void setCurrentLocationMeta(const QModelIndex &index);

    // While it is off, nothing is recorded and moveInHistory() does nothing.
    void setHistoryEnabled(bool enabled) { m_historyEnabled = enabled; }
    bool isHistoryEnabled() const { return m_historyEnabled; }
    // Without such an entry these give an empty path and leave the arguments alone.
    QString previousHistoryEntry(QString &id, bool &flag) const;
    QString nextHistoryEntry(QString &id, bool &flag) const;
    QString previousHistoryPath() const;
    QString nextHistoryPath() const;
    // Also makes the entry's selection the pending one.
    void moveInHistory(bool forward, int steps);
    // Notes the selected row. With setRestoreSelection() on, it becomes the pending one too.
    void updateCurrentHistoryEntry(const QString &name, const QString &itemKey,
                                   const QString &selectionKey);
    void setRestoreSelection(bool restore) { m_restoreSelection = restore; }

    // The row to select once it has been loaded. False when that changes nothing.
    bool setPendingSelection(const QString &name, const QString &itemKey,
                             const QString &selectionKey);
    void clearPendingSelection() { m_pendingSelection = {}; }
    QModelIndex pendingSelectionIndex() const;

    void fillNewItemInfo(FileInfo &record, int kind, const QString &name,
                         const QString &parentPath) const;
    // The name, or the first free one from "name(1)" to "name(99)"; else empty.
    QString uniqueItemName(const QString &name, bool isFolder) const;

    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QMap<int, QVariant> itemData(const QModelIndex &index) const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    bool dropMimeData(const QMimeData *data, Qt::DropAction action, int row, int column,
                      const QModelIndex &parent) override;
    QString dragMimeType() const override;
    bool isOwnDragData(const QMimeData *data) const override;

    void reload() override {}
    bool isAtItemLimit() const override { return false; }
    QString title() const override { return m_currentLocation.displayName; }
    void announceState() override;
    void announceLeave() override;

signals:
    void locationResetInform(const QString &oldPath, const QString &oldId, const QString &newPath,
                             const QString &newId);
    // More files were dropped than the location takes.
    void sigOverCountFilesDrop(int count, bool refused);

public slots:
    void onCloudLoginStateChanged(bool loggedIn);
    void onCloudLocationInfoChanged(const FileInfo &folder);

private:
    struct Selection
    {
        QString name;
        QString itemKey;
        QString selectionKey;
    };

    bool switchLocation(const QString &path, const QString &id);
    FileInfo locationRecord(const QString &path, const QString &id) const;
    QString historyEntry(int offset, QString &id, bool &flag) const;
    QString dragPayload() const;

    VeskContentModelLocalLogic *const m_localLogic;
    VeskContentModelCloudLogic *const m_cloudLogic;
    LocationHistory m_history;
    QString m_currentPath;
    QString m_currentId;
    Selection m_pendingSelection;
    LocationMeta m_currentMeta;
    bool m_historyEnabled = true;
    bool m_restoreSelection = false;
};
