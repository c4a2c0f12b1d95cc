#pragma once

#include "localentryinfo.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/util/itemtexts.h"

#include <QHash>

// Turns the entries of one folder into rows, sorted and ranked by name. It is made on the GUI
// thread, where it fetches the icons that only that thread may ask for, and then used on a worker.
class LocalRowBuilder
{
public:
    // A removable drive keeps no access times, so its rows take the modification time for them.
    // Of the folders with icons of their own, only those directly in `folder`, the one that is
    // to be built, get their icons, since looking them up holds up the GUI thread.
    LocalRowBuilder(bool removable, const QString &folder);

    // `folder` is a local folder, or "\\server" for its shares. The entries are freed on return.
    // The first `rankedOnly` entries, whose rows were built before, are ranked with the others but
    // make no row: their ranks go to `ranks`, by file name.
    FileInfoList build(const QString &folder, LocalEntryInfoList entries, int rankedOnly = 0,
                       BatchRanks *ranks = nullptr);

private:
    // A folder with an icon of its own.
    struct SpecialFolder
    {
        QIcon icon;
        bool standard; // stays on top, and can be neither moved, renamed nor deleted
    };

    QString displayNameOf(const LocalEntryInfo &entry) const;
    FileInfo rowOf(const LocalEntryInfo &entry, const QString &displayName);
    void describeFolder(FileInfo &row) const;
    QIcon iconOfFile(const QString &name);
    void ownSharedValues();

    bool m_removable;
    QHash<QString, SpecialFolder> m_specialFolders; // by path
    QIcon m_folderIcon;
    VeskFileListUtil::RelativeTimeFormatter m_times;
    QString m_folder;
    QString m_pathPrefix;
    bool m_holdsShares = false;
    bool m_holdsKnownFolders = false;
    // Each thread that builds rows works on a copy of its own, with what it sets in every row held
    // apart from the other copies' (see ownSharedValues()).
    bool m_ownsSharedValues = false;
    QHash<QString, QIcon> m_iconsBySuffix;
};
