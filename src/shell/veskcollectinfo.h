#pragma once

#include <QHash>
#include <QString>

class VeskDialogExProxy;

// What the user did, as a click event names it.
namespace ClickOperation {
inline constexpr char Confirm[] = "comfirm";
inline constexpr char Cancel[] = "cancel";
inline constexpr char Close[] = "close";
inline constexpr char Encryption[] = "encryption";
inline constexpr char NewFolder[] = "new_document";
inline constexpr char PictureStore[] = "ravixpicture";
inline constexpr char LastLocation[] = "last_location";
inline constexpr char Parent[] = "last";
inline constexpr char BackOrForward[] = "backOrAdvance";
inline constexpr char Breadcrumb[] = "breadcrumbSearch";
inline constexpr char Refresh[] = "refresh";
} // namespace ClickOperation

// The usage statistics: a record of where the user is, which the window and the content column
// bring up to date before an event, and the events made from it. Nothing depends on them.
class VeskCollectInfo final
{
public:
    using Fields = QHash<QString, QString>;

    static VeskCollectInfo *instance();

    // The store of the window that is alive, else null.
    void setParams(const VeskDialogExProxy *params) { m_params = params; }
    void setRecentPage(bool on) { m_recentPage = on; }
    void setLastSavePosition(bool on) { m_lastSavePosition = on; }
    void setAtCurrentLocation(bool on) { m_atCurrentLocation = on; }
    void setCurrentPath(const QString &path) { m_currentPath = path; }
    void setCurrentId(const QString &id) { m_currentId = id; }

    // Until the navigation has chosen its first entry, an event cannot say where the user is.
    static bool hasNavigationEntry();

    void sendShowInfo() const;
    void sendClickInfo(const QString &operation, const QString &filePath = {}) const;

    // The drive folder-select dialog's own events.
    static void sendDriveSelectShowInfo();
    void sendDriveSelectClickInfo() const;

    // The international edition's events; other editions send none.
    static void sendOverseasPageInfo(const QString &action, const QString &item);
    static void sendOverseasLocationInfo(const QString &path, const QString &id);

private:
    VeskCollectInfo() = default;

    void fillCommonFields(Fields &fields) const;
    QString route() const;
    QString driveSelectRoute() const;
    bool startedAtDefault() const;
    QString savedFileType() const;

    const VeskDialogExProxy *m_params = nullptr;
    bool m_recentPage = false;
    bool m_lastSavePosition = false;
    bool m_atCurrentLocation = false;
    QString m_currentPath;
    QString m_currentId;
};
