#pragma once

#include <brulite/veskinputboxbase.h>
#include <cloudservice/records.h>

#include <QObject>
#include <QStringList>

#include <vector>

class VLumoEventObject;

namespace test {

// What happened to each cloud file in a walk: the steps that acted on its row, the service's pushes
// about it, and the dialogs and cloud disturbances around them. It tells how a file that an open
// handed back came to be wrong.
class Chronicle final : public QObject
{
public:
    explicit Chronicle(const VLumoEventObject *events);

    // A step's line, about the file with the id or, without one, about the walk as a whole.
    void note(const QString &line, const QString &fileId = {});

    // Each cloud file of an open's results: the row that it came from, what the cloud says of it
    // now, and the events that it met.
    QString describeOpened(const DialogParams &output) const;

private:
    struct Event
    {
        QString line;
        QString fileId;
    };

    void notePushes(const QVector<tev::lumo::CloudItem> &items);
    QStringList eventsOf(const QString &fileId) const;

    std::vector<Event> m_events;
    QString m_lastStep; // that the pushes arrive in
};

} // namespace test
