#pragma once

#include <QHash>
#include <QObject>

// Takes usage statistics. The stand-in writes them to its log and sends nothing anywhere.
class VDcInfoC final : public QObject
{
    Q_OBJECT

public:
    // Which share of the events of a name a host reports.
    enum ProbabilityClass {
        ReportAlways = 1,
    };

    using QObject::QObject;

    void postGeneralEvent(const QString &eventName, const QHash<QString, QString> &fields,
                          int category = 0, int priority = 0,
                          ProbabilityClass probability = ReportAlways, bool sendAtOnce = true);
};
