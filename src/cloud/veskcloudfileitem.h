#pragma once

#include "veskcloudfileiteminfo.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSharedPointer>
#include <QVector>

// Whom to answer: a receiver that may die first, and the bare name of one of its slots.
struct VeskCloudCallback
{
    QPointer<QObject> receiver;
    QString slotName;
};

struct VeskCloudFileItem;
using VeskCloudFileItemPtr = QSharedPointer<VeskCloudFileItem>;

// A node of the dispatcher's mirror of the cloud. A parent owns its children; the item cache and
// the requests under way only watch them.
struct VeskCloudFileItem
{
    VeskCloudFileItemInfo info;
    QWeakPointer<VeskCloudFileItem> parent; // the root's is the root
    QVector<VeskCloudFileItemPtr> children;

    // The key path of the last load, by which a waiter tells the answer from a stale one.
    QString requestedKeyPath;
    QMap<QString, VeskCloudCallback> waiters;
    bool loaded = false;

    // Made from a key alone. The first listing that names the item takes the node over.
    bool placeholder = false;
    // The waiters do not hold the present children, so even an unchanged listing is news to them.
    bool answerOwed = false;
    // The row has taken a new name that the service has yet to confirm, and no answer to the
    // parent's waiters has put the old one back.
    bool renameShown = false;
    // The newest request whose reply was merged. The reply to an older one is out of date.
    quint64 mergedSerial = 0;
    // Pushes keep one listing under way, and ask for one more if they came in the meantime.
    QString pushRequestId;
    bool pushedAgain = false;
};
