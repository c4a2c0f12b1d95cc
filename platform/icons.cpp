#include <platform/icons.h>

#include <QMimeDatabase>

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

QIcon desktopIcon(const QString &name)
{
    return QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
}

} // namespace

QIcon placeIcon(Place place)
{
    return desktopIcon(iconName(place));
}

QIcon fileTypeIcon(const QString &fileName)
{
    // Spares the loading of the type database where no icon can come of it.
    if (QIcon::themeName().isEmpty())
        return {};

    const QMimeType type = QMimeDatabase().mimeTypeForFile(fileName, QMimeDatabase::MatchExtension);
    if (type.isDefault())
        return {};
    const QIcon icon = desktopIcon(type.iconName());
    return icon.isNull() ? desktopIcon(type.genericIconName()) : icon;
}

} // namespace platform
