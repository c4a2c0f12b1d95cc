#include "shellicons.h"

#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/userfolders.h"

#include <optional>

using namespace VeskFileListUtil;
using platform::Place;

namespace {

std::optional<Place> placeOf(const QString &path)
{
    const std::pair<QString, Place> standardFolders[] = {
        {desktopPath(), Place::Desktop},     {documentsPath(), Place::Documents},
        {musicPath(), Place::Music},         {picturesPath(), Place::Pictures},
        {downloadsPath(), Place::Downloads}, {moviesPath(), Place::Videos},
    };
    for (const auto &[folder, place] : standardFolders) {
        if (path == folder)
            return place;
    }

    switch (driveType(path)) {
    case FixedDrive:
        return Place::FixedDrive;
    case RemovableDrive:
        return Place::RemovableDrive;
    case RemoteDrive:
        return Place::RemoteDrive;
    case OpticalDrive:
        return Place::OpticalDrive;
    default:
        return isHomeFolder(path) ? std::optional(Place::Home) : std::nullopt;
    }
}

} // namespace

QIcon systemFileIcon(const QString &path)
{
    if (path.isEmpty())
        return {};
    if (const std::optional<Place> place = placeOf(path))
        return iconOfPlace(*place);
    return isDirectory(path) ? defaultFolderIcon() : localFileIcon(path, true);
}
