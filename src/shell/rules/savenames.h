#pragma once

#include <platform/files.h>

#include <QStringList>

#include <functional>

// What a name must be like to be saved under.

// The rule is that of the strictest system that a document may travel to.
bool isValidFileName(const QString &name);

// The limit, in bytes, that the name or its whole path exceeds; 0 when both fit.
int exceededLengthLimit(const QString &folder, const QString &name);

struct DuplicateName
{
    QString stem;   // "report(2)"
    QString suffix; // may be empty

    QString fileName() const { return suffix.isEmpty() ? stem : stem + '.' + suffix; }
};

using NameTest = std::function<bool(const QString &name)>;

// The first numbered name that is not taken, continuing a number that the name ends in. Its stem
// is empty when the numbers have run out.
DuplicateName freeDuplicateName(const QString &fileName, const NameTest &isTaken);

// Those of the names, joined by ",", that are taken. One without a dot is that of a folder.
struct TakenNames
{
    QStringList files;
    QStringList folders;

    bool isEmpty() const { return files.isEmpty() && folders.isEmpty(); }
};

TakenNames takenNamesAmong(const QString &names, const NameTest &isTaken);

// Whether a host can write its document where a local save would send it. Only a regular file, or
// a name that nothing has, takes a document: a FIFO, a socket or a device would block the host or
// swallow the document, and a link that leads nowhere would send it outside the folder shown.
enum class WriteTarget { Writable, DanglingLink, NoFile };

// From what the path leads to, links followed, and whether anything has its name.
WriteTarget writeTargetOf(platform::FileKind kind, bool isNameTaken);
