#pragma once

#include "cloud/veskcloudfileitem.h"

#include <QMap>

// A location of the list: a local path with an empty id, or a cloud folder's display and id paths.
struct DialogLocation
{
    QString path;
    QString id;

    bool isCloud() const { return !id.isEmpty(); }

    // Of a cloud location: the last elements, and all that comes before them.
    QString name() const;
    QString itemKey() const;
    DialogLocation parent() const;

    // Null while the dispatcher does not know the folder.
    VeskCloudFileItemPtr cachedItem() const;
};

// What a location is on disk and to the cloud service.
struct ResolvedLocation
{
    QString folder; // of a cloud location its cache folder, which is empty while unknown
    QString fileId;
    QString groupId;
};

ResolvedLocation resolveCloudLocationIds(const DialogLocation &location);

// The record by which a later dialog starts at the location.
QMap<QString, QString> lastLocationRecord(const DialogLocation &location);
