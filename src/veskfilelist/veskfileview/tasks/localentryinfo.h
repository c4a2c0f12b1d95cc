#pragma once

#include <QString>

#include <vector>

// One entry of a local folder, or one share of a server.
struct LocalEntryInfo
{
    QString name;
    QString linkTarget;  // absolute
    qint64 lastRead = 0; // seconds since the epoch; 0 for a share
    qint64 lastModified = 0;
    qint64 size = 0;
    bool isFolder = false; // also a link to one
    bool isNetwork = false;
    bool isLink = false;
};

// One block, which a long listing takes straight from the system and hands straight back when it
// is freed; small pieces would lie between the names that the rows keep.
using LocalEntryInfoList = std::vector<LocalEntryInfo>;
