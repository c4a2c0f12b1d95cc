/*
 * Holds the rules for names as plain functions: characters, lengths, numbered duplicates and what
 * a path may lead to. Whether a name is taken is asked through the caller's test, so the search
 * for a free name and the sorting of taken ones do not depend on where the names are kept.
 */
#include "savenames.h"

#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/localpaths.h"

#include <platform/files.h>

#include <QRegularExpression>

using namespace VeskFileListUtil;

namespace {
constexpr int CounterLimit = 1000;
}

bool isValidFileName(const QString &name)
{
    static const QRegularExpression forbidden(R"([\\/:*?"<>|\n\t\r])");
    return !name.contains(forbidden);
}

int exceededLengthLimit(const QString &folder, const QString &name)
{
    // Measured in encoded bytes, not characters; the name's own limit is reported first when both
    // are exceeded.
    if (platform::encodedLength(name) > platform::MaxNameBytes)
        return platform::MaxNameBytes;
    if (platform::encodedLength(childPath(folder, name)) > platform::MaxPathBytes)
        return platform::MaxPathBytes;
    return 0;
}

DuplicateName freeDuplicateName(const QString &fileName, const NameTest &isTaken)
{
    static const QRegularExpression numbered(R"(\A(.+)\(([0-9]{1,3})\)\z)");
    QString base = completeBaseNameOf(fileName);
    int counter = 1;
    // "report(2)" goes on as "report" from 3, and "a(1)(2)" as "a(1)" from 3. "report(999)" has no
    // next number below the limit, so it stays whole and gives "report(999)(1)".
    if (const QRegularExpressionMatch match = numbered.match(base);
        match.hasMatch() && match.captured(2).toInt() + 1 < CounterLimit) {
        base = match.captured(1);
        counter = match.captured(2).toInt() + 1;
    }

    // The suffix is lowered before the test, so the name tested is the one returned: "A.DOCX"
    // gives "A(1).docx".
    const QString suffix = suffixOf(fileName).toLower();
    for (; counter < CounterLimit; ++counter) {
        DuplicateName candidate{base + '(' + QString::number(counter) + ')', suffix};
        if (!isTaken(candidate.fileName()))
            return candidate;
    }
    return {};
}

TakenNames takenNamesAmong(const QString &names, const NameTest &isTaken)
{
    TakenNames taken;
    for (const QString &name : names.split(',', Qt::SkipEmptyParts)) {
        // If both are taken, "a.png,images" puts "a.png" among the files and "images" among the
        // folders.
        if (isTaken(name))
            (name.contains('.') ? taken.files : taken.folders).append(name);
    }
    return taken;
}

WriteTarget writeTargetOf(platform::FileKind kind, bool isNameTaken)
{
    switch (kind) {
    case platform::FileKind::Regular:
        return WriteTarget::Writable;
    case platform::FileKind::Missing:
        // Links have been followed, so a name that is taken though its target is missing is a link
        // to nowhere.
        return isNameTaken ? WriteTarget::DanglingLink : WriteTarget::Writable;
    case platform::FileKind::Unknown: // a loop of links, or a file that will not say what it is
    case platform::FileKind::Folder:
    case platform::FileKind::Special:
        break;
    }
    return WriteTarget::NoFile;
}
