#pragma once

#include <QString>

#include <deque>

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

// It grows to an unknown length without being moved.
using LocalEntryInfoList = std::deque<LocalEntryInfo>;
