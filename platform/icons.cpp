#include <platform/icons.h>

namespace platform {

namespace {

const char *iconName(Place place)
{
    switch (place) {
    case Place::Folder:
        break;
    case Place::Home:
        return "user-home";
    case Place::Desktop:
        return "user-desktop";
    case Place::Documents:
        return "folder-documents";
    case Place::Downloads:
        return "folder-download";
    case Place::Music:
        return "folder-music";
    case Place::Pictures:
        return "folder-pictures";
    case Place::Videos:
        return "folder-videos";
    case Place::FixedDrive:
        return "drive-harddisk";
    case Place::RemovableDrive:
        return "drive-removable-media";
    case Place::RemoteDrive:
        return "folder-remote";
    case Place::OpticalDrive:
        return "drive-optical";
    }
    return "folder";
}

} // namespace

QIcon placeIcon(Place place)
{
    const QLatin1String name(iconName(place));
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

} // namespace platform
