#pragma once

#include <QIcon>

#include <optional>

// Icons of the desktop's icon theme, chosen by name. Qt finds them in the theme's folders, some of
// which lie in the home, and a home on a server may stop answering; so those folders are looked at
// on a worker first, and only once they have answered is the theme asked, for all places at once.
// GUI thread only.
namespace platform {

enum class Place {
    Folder,
    Home,
    Desktop,
    Documents,
    Downloads,
    Music,
    Pictures,
    Videos,
    FixedDrive,
    RemovableDrive,
    RemoteDrive,
    OpticalDrive
};

// Starts the look at the theme's folders, unless it is out or has been answered.
void prepareIcons();

// Nothing until the theme's folders have answered, which prepareIcons() starts; then null when
// the desktop has no such icon, or no icon theme at all.
std::optional<QIcon> placeIcon(Place place);

} // namespace platform
