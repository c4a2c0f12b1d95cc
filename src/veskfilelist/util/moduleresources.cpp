/*
 * Builds resource paths below the folder of this code's own library, except for the shared
 * resource file, which lies below the folder that vyn reports.
 */
#include "moduleresources.h"

#include "common/module.h"

#include <platform/libraries.h>
#include <vyn/dirs.h>

#include <QDir>
#include <QFileInfo>

namespace VeskFileListUtil {

QString moduleName()
{
    return QLatin1String(ModuleName);
}

QString moduleRelativePath(const QString &relative)
{
    // Its address lies in this library, which is how the platform finds the right module. The
    // folder is worked out once.
    static const char inThisModule = 0;
    static const QString folder = QFileInfo(platform::modulePathOf(&inThisModule)).absolutePath();
    return QDir(folder).filePath(relative);
}

QString muiPath()
{
    return moduleRelativePath("mui/");
}

QString iconsDataPath()
{
    return moduleRelativePath("mui/default/icons_svg.data");
}

QString themePath()
{
    return moduleRelativePath("mui/default/theme");
}

QString sharedResourcePath()
{
    return vyn::dirs::resources() + "/mui/default/quillon_shared_res.rcc";
}

} // namespace VeskFileListUtil
