/*
 * Gathers what the disk says about a save in two looks: one at the confirmed name, one at the
 * folder and final name. Each stops at the first fact that settles the matter, and the facts after
 * it keep their defaults. Names are tested through the question's own test, so the same code
 * serves local and cloud folders.
 */
#include "savefacts.h"

#include "common/paths.h"
#include "veskfilelist/util/localpaths.h"

#include <vyn/sandbox.h>

#include <QDir>
#include <QFileInfo>

using VeskFileListUtil::childPath;
using VeskFileListUtil::isDirectory;
using VeskFileListUtil::toExtendedLengthPath;

namespace {

WriteTarget writeTargetAt(const QString &path)
{
    return writeTargetOf(platform::fileKind(path), platform::isNameTaken(path));
}

bool isWriteDenied(const QString &path)
{
    // Stays in force until the probe has returned.
    const vyn::sandbox::SandboxScope scope(vyn::sandbox::FileAccess);
    return platform::probeWrite(path) == platform::WriteProbe::AccessDenied;
}

} // namespace

SaveNameFacts lookAtSaveName(const SaveQuestion &question)
{
    SaveNameFacts facts;
    const bool isNamed = !question.fileName.isEmpty() && !question.folder.isEmpty();
    const QString path = childPath(question.folder, question.fileName);
    if (question.isLocal && isNamed) {
        facts.isFolder = isDirectory(path);
        // The save goes on inside that folder, so nothing more about the name matters.
        if (facts.isFolder)
            return facts;
    }
    if (question.isLocal)
        facts.target = writeTargetAt(path);
    if (!question.asksOverwrite)
        return facts;
    facts.taken = takenNamesAmong(question.besideNames, question.isTaken);
    facts.isTaken = question.isTaken(question.fileName);
    // Finding a free name can take many tests, so it is done only if the name or a file beside it
    // is taken. Taken folders alone do not call for one.
    if (facts.isTaken || !facts.taken.files.isEmpty())
        facts.duplicate = freeDuplicateName(question.fileName, question.isTaken);
    return facts;
}

SaveFolderFacts lookAtSaveFolder(const SaveQuestion &question,
                                 const std::function<bool()> &isCancelled)
{
    SaveFolderFacts facts;
    const QString &folder = question.folder;
    if (question.isCacheFolder) {
        // The look finds a file system that has stopped answering before anything is made.
        const bool isThere =
            platform::fileKindNow(toExtendedLengthPath(folder)) == platform::FileKind::Folder;
        // Once the save is given up on, a missing cache folder is not made and counts as not
        // ready.
        facts.isReady = isThere || (!isCancelled() && QDir().mkpath(folder));
    } else {
        facts.isReady = isAbsolutePath(folder) && isDirectory(folder);
        facts.isWritable = facts.isReady && QFileInfo(folder).isWritable();
    }
    // isWritable is never set for a cache folder, so it must not be asked of one here.
    if (!facts.isReady || (!question.isCacheFolder && !facts.isWritable))
        return facts;

    const QString path = childPath(folder, question.fileName);
    if (question.isLocal)
        facts.target = writeTargetAt(path);
    // A save that is not local keeps the default target and passes.
    if (facts.target != WriteTarget::Writable)
        return facts;
    facts.isTaken = question.isTaken(question.fileName);
    // A taken name is not probed, so isWriteDenied stays false for it.
    if (!facts.isTaken && !isCancelled())
        facts.isWriteDenied = isWriteDenied(path);
    return facts;
}
