#pragma once

#include <QString>
#include <QStringList>

namespace cloudservice {

// The profile's cloud options at one moment. A request is served with those of its sending.
struct Options
{
    static Options current();

    bool signedIn = false;
    QString userId; // empty while signed out
    QString userName;
    bool companyAccount = false;
    bool noLanding = false;
    bool docCenter = false;
    bool pushChanges = false;
    int latencyMs = 0;
    int downloadMs = 0;
    quint64 totalSpace = 0;
    QStringList readOnlyGroups;
    QStringList uploadlessDrives; // by group name
    QStringList syncFolders;
};

// How the profile wants a method to misbehave.
struct Fault
{
    enum Kind { None, Fail, Silent, Garbage, Delay, Late };

    static Fault of(const QString &method);

    Kind kind = None;
    int delayMs = 0; // before the reply; a late request is also carried out only then
};

void storeSignedIn(bool signedIn);

} // namespace cloudservice
