#pragma once

#include <QString>
#include <QVector>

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

Q_DECLARE_TYPEINFO(LocalEntryInfo, Q_MOVABLE_TYPE);

using LocalEntryInfoList = QVector<LocalEntryInfo>;
