#pragma once

#include <cloudservice/records.h>

#include <QObject>
#include <QVariant>

// The source of the cloud service's push events. There is one for all proxies, and it emits on the
// GUI thread, never from inside a request.
class VLumoEventObject final : public QObject
{
    Q_OBJECT

public:
    explicit VLumoEventObject(QObject *parent = nullptr);

signals:
    void signal_notifyFileAction(const NotifyFileActionArg &arg);
    void signal_notifyFileCreation(const NotifyFileCreationArg &arg);
    void signal_notifyFileStateChanged(const NotifyFileStateListArg &arg);
    void signal_notifyGroupCreation(const NotifyGroupCreationArg &arg);
    void signal_notifyGroupPropertyChanged(const NotifyGroupPropertyArg &arg);
    void signal_notifyActionsMapDefault(const QMap<QString, QString> &actions);
    void signal_notifyFileThumbnail(const NotifyFileThumbnailArg &arg);

    // The progress and the end of transfers. Here, unlike in listings, an item's `cache` is the
    // folder of its local copy.
    void signal_notifyRecentFileStateChanged(const QVector<tev::lumo::CloudItem> &items);

    void signal_broadcastEx(const QVariant &event);
    void SocketConnected();
    void SocketDisConnected();
};
