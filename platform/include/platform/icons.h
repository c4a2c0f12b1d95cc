#pragma once

#include <QIcon>

// Icons of the desktop's icon theme, chosen by name alone: no file is looked at. They are null
// when the desktop has no such icon, or no icon theme at all. GUI thread only.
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

QIcon placeIcon(Place place);

} // namespace platform
