#include "veskfilelistlocalremoveasynctask.h"

#include "veskfilelist/util/fileoperations.h"

#include <QFileInfo>

VeskFileListLocalRemoveAsyncTask::VeskFileListLocalRemoveAsyncTask(VThreadTaskPoster *poster,
                                                                   const QStringList &paths,
                                                                   bool reportFolder)
    : VeskFileListAsyncTask(poster)
    , m_paths(paths)
    , m_reportFolder(reportFolder)
{}

void VeskFileListLocalRemoveAsyncTask::doRun(bool)
{
    if (m_reportFolder)
        m_folder = QFileInfo(m_paths.first()).absolutePath();
    m_ok = VeskFileListUtil::deleteToRecycleBin(m_paths);
}

void VeskFileListLocalRemoveAsyncTask::emitResult()
{
    emit actionComplete(m_ok, m_folder);
}
