#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QStringList>

// When local files were last changed, for the records of the recent list that come without that
// time. Each is looked at on a worker, one mount at a time, for a short while at most, and what is
// found is kept for the process. GUI thread only.
class LocalFileTimes final : public QObject
{
    Q_OBJECT

public:
    static LocalFileTimes *instance();

    // The last time found; invalid when none has been found, or the file has gone.
    QDateTime modified(const QString &path) const;

    void lookUp(const QStringList &paths);

signals:
    // For those whose time has changed.
    void found(const QStringList &paths);

private:
    explicit LocalFileTimes(QObject *parent);
    void take(const QStringList &paths, const QVector<qint64> &times);

    QHash<QString, QDateTime> m_modified;
};
