#pragma once

#include <QHash>
#include <QMap>
#include <QString>

// The keys of a remembered location.
namespace LastLocationKey {
inline const QString Path = QStringLiteral("LastPath");
inline const QString Id = QStringLiteral("LastId");
inline const QString GroupId = QStringLiteral("LastGroupId");
inline const QString FileId = QStringLiteral("LastFileId");
} // namespace LastLocationKey

// What the file list reads from the host and leaves with it.
namespace VeskFileListUtil {

// Saving, opening a document and opening anything else each remember a location of their own. The
// map that is loaded has all four keys; a key that is missing when saving is cleared.
QMap<QString, QString> loadLastLocation(const QString &businessFrom);
void saveLastLocation(const QMap<QString, QString> &info, const QString &businessFrom);

// As the dialog's start read them.
bool isRecentFile2020Enabled();
bool isTransferAssistanceEnabled();
bool isCloudDocsEnabled();
// The first two, read once.
bool isRecentFile2020();
bool isTransferAssistanceOn();

constexpr int maxRecentItemCount()
{
    return 500;
}

// Hands a usage-statistics event to the host.
void postEvent(const QString &eventName, const QHash<QString, QString> &fields);

} // namespace VeskFileListUtil
