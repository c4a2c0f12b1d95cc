/*
 * Keeps one log of a walk, in which the noted steps and the cloud service's pushes stand in the
 * order they came, and turns it into text about the files that an open returned. note() remembers
 * the prefix of its line, and the handlers of the two signals put that prefix before each push, so
 * a push counts towards the step noted last. describeOpened() reads the open's output, asks the
 * cloud about each file and adds the log lines that eventsOf() picks.
 */
#include "chronicle.h"

#include <cloudservice/standin.h>
#include <cloudservice/vlumoeventobject.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace test {

namespace {

// Of one file, a failure seldom needs more to be understood.
constexpr int KeptEventsOfFile = 80;

// The dialogs, and what of the cloud can make a copy stale.
const QStringList WalkEvents = {"open ",           "save ",       "close",
                                "cloud: sign out", "cloud: calm", "cloud: evict "};

QString text(const std::string &value)
{
    return QString::fromStdString(value);
}

QString describe(const tev::lumo::CloudItem &item)
{
    return QString("name \"%1\", state %2, cache %3")
        .arg(text(item.name))
        .arg(item.fileState)
        .arg(text(item.cache));
}

bool isWalkEvent(const QString &line)
{
    // Takes all after the first ": ", so "12: cloud: calm" gives "cloud: calm" with its own colon
    // intact. A line without that separator gives an empty action, which matches no start.
    const QString action = line.section(": ", 1);
    return std::any_of(WalkEvents.begin(), WalkEvents.end(),
                       [&](const QString &start) { return action.startsWith(start); });
}

} // namespace

Chronicle::Chronicle(const VLumoEventObject *events)
{
    connect(events, &VLumoEventObject::signal_notifyRecentFileStateChanged, this,
            &Chronicle::notePushes);
    // Passing this as the context ends the connection when the Chronicle is destroyed, so the
    // lambda cannot run on a dead object.
    connect(events, &VLumoEventObject::signal_notifyFileAction, this,
            [this](const NotifyFileActionArg &arg) {
                for (const tev::lumo::FileActionArgEntry &entry : arg.entries) {
                    m_events.push_back({QString("%1: pushed action %2, name \"%3\"")
                                            .arg(m_lastStep)
                                            .arg(arg.action)
                                            .arg(text(entry.fileName)),
                                        text(entry.fileId)});
                }
            });
}

void Chronicle::note(const QString &line, const QString &fileId)
{
    // "12: open x" leaves "12" for the pushes that follow; a line without a colon is kept whole.
    // It has to be noted before the step acts, or its pushes are logged under the previous step.
    m_lastStep = line.section(':', 0, 0);
    m_events.push_back({line, fileId});
}

void Chronicle::notePushes(const QVector<tev::lumo::CloudItem> &items)
{
    for (const tev::lumo::CloudItem &item : items) {
        m_events.push_back({QString("%1: pushed %2, task %3, progress %4")
                                .arg(m_lastStep, describe(item), text(item.taskId))
                                .arg(item.progress),
                            text(item.fileId)});
    }
}

QString Chronicle::describeOpened(const DialogParams &output) const
{
    // Missing or malformed JSON falls through each call as an empty value, so the array is empty
    // and the result is an empty string.
    const QJsonArray files = QJsonDocument::fromJson(output.value("BatchOpenData").toUtf8())
                                 .object()
                                 .value("cloud")
                                 .toArray();
    QStringList lines;
    for (const QJsonValue &value : files) {
        const QJsonObject file = value.toObject();
        const QString fileId = file.value("fileId").toString();
        const QString groupId = file.value("groupId").toString();
        lines << QString("cloud file %1 of group %2, its row named \"%3\" with the copy %4")
                     .arg(fileId, groupId, file.value("fileName").toString(),
                          file.value("cachePath").toString());
        // Asks at the time of the call, so the answer can differ from what the open saw. An empty
        // reply and a nonzero state are both reported as a file that is gone.
        const auto now = cloudservice::lookUp({{groupId, fileId, {}}});
        if (!now.empty() && now.front().state == 0)
            lines << "  the cloud has it now as " + describe(now.front().itemInfo);
        else
            lines << "  the cloud has it no longer";
        lines << "  the events that it met:";
        for (const QString &event : eventsOf(fileId))
            lines << "    " + event;
    }
    return lines.join('\n');
}

// Its own, and those of the walk as a whole, since it first came up.
QStringList Chronicle::eventsOf(const QString &fileId) const
{
    // Walk events before the file's first line are dropped. A file that the log never mentions
    // gives end() here, so the loop does not run and the list stays empty.
    const auto first = std::find_if(m_events.begin(), m_events.end(),
                                    [&](const Event &event) { return event.fileId == fileId; });
    QStringList lines;
    for (auto event = first; event != m_events.end(); ++event) {
        if (event->fileId == fileId || (event->fileId.isEmpty() && isWalkEvent(event->line)))
            lines.append(event->line);
    }
    // Keeps the latest lines: of 100 the first 20 are cut, while 30 give max(0, -50) = 0 and all
    // stay.
    return lines.mid(std::max(0, int(lines.size()) - KeptEventsOfFile));
}

} // namespace test
