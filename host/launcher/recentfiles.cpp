#include "recentfiles.h"

#include <brulite/vcoreapplication.h>
#include <brulite/vpluginmanager.h>
#include <cloudservice/standin.h>
#include <platform/libraries.h>
#include <recentfiles/exports.h>

#include <QDir>
#include <QLibrary>

namespace {

void addToRecentFiles(const QStringList &paths)
{
    const QString name = QStringLiteral("vrecentfile");
    const QString folder = vpluginconfig::getPluginPath(name, {});
    if (folder.isEmpty())
        return;
    QLibrary library(QDir(folder).filePath(platform::libraryFileName(name)));
    library.setLoadHints(QLibrary::PreventUnloadHint);
    const auto keyOf =
        reinterpret_cast<decltype(&GetRecordParamKey)>(library.resolve("GetRecordParamKey"));
    const auto add =
        reinterpret_cast<decltype(&AddRecentRecord)>(library.resolve("AddRecentRecord"));
    if (keyOf && add) {
        add({{keyOf(RecordParamKey::Type), int(LocalFileRecord)},
             {keyOf(RecordParamKey::Path), paths}});
    }
}

} // namespace

void recordAcceptedFiles(const QStringList &paths)
{
    const VCoreApplication *application = VCoreApplication::instance();
    QStringList files;
    // What would fall off the end of the list at once is not worth a write.
    for (const QString &path : paths.mid(0, application->getRecentFilesMaxCount())) {
        if (!QDir::isAbsolutePath(path) || QFileInfo(path).isDir())
            continue;
        if (application->getDocCenterService())
            cloudservice::recordRecentDocument(path);
        else
            files.append(path);
    }
    if (!files.isEmpty())
        addToRecentFiles(files);
}
