#pragma once

#include "veskfilelist/fileinfo.h"

#include <QString>

// A place that the dialog can show.
struct Location
{
    QString path; // a local path, or a cloud display path
    QString id;   // the cloud's id path; empty for a local folder

    bool isCloud() const { return !id.isEmpty(); }
};

// A cloud display path or id path is the root or lies below it, by whole elements.
bool isWithinCloudPath(const QString &path, const QString &root);

// A pinned folder, or the title above them.
bool isFavoriteEntry(const FileInfo &entry);

// Rows are removed and made anew; this tells that two of them stand for one place.
bool isSameEntry(const FileInfo &a, const FileInfo &b);

// The location is the entry's own or lies below it. In a company account all entries share one
// company, so there the display path has to agree.
bool entryHolds(const FileInfo &entry, const Location &location, bool companyAccount);

// The row to highlight: a pinned folder that is the location itself, else the first entry that
// holds it, else -1.
int rowOfLocation(const FileInfoList &entries, const Location &location, bool companyAccount);

// Where the Desktop and Documents entries lead: the home folder when the desktop has switched the
// folder off, and nowhere (empty) when it does not exist.
QString desktopEntryPath();
QString documentsEntryPath();

// The folder that a path names, or else the one that contains it; empty when that does not exist.
QString existingFolderOf(const QString &path);

// The cloud's own description of a folder, in the words of the navigation's entries.
Location toEntryLocation(Location location, bool companyAccount);
