#include <platform/icons.h>

#include <platform/files.h>

#include <QCoreApplication>
#include <QDir>
#include <QThreadPool>

#include <algorithm>
#include <array>

namespace platform {

namespace {

// As long as the window waits for any folder.
constexpr std::chrono::milliseconds Patience(3000);
constexpr int PlaceCount = int(Place::OpticalDrive) + 1;

enum class ThemeState { Unasked, Asked, Answered };
ThemeState themeState = ThemeState::Unasked;
std::array<QIcon, PlaceCount> themeIcons;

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

// Where the user's own themes lie, and so those of a home on a server.
QStringList homeIconFolders()
{
    const QString home = QDir::homePath();
    const QString data = qEnvironmentVariable("XDG_DATA_HOME", home + "/.local/share");
    return {home + "/.icons", data + "/icons"};
}

// Right after the folders have answered, so that Qt finds them as they were.
void takeThemeIcons(bool answered)
{
    if (!answered) {
        themeState = ThemeState::Unasked; // asked again when next needed
        return;
    }
    themeState = ThemeState::Answered;
    for (int place = 0; place < PlaceCount; ++place) {
        const QLatin1String name(iconName(Place(place)));
        themeIcons[place] = QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : QIcon();
    }
}

} // namespace

void prepareIcons()
{
    if (themeState != ThemeState::Unasked)
        return;
    themeState = ThemeState::Asked;
    // The look ends within its patience; the global pool waits for it at exit.
    QThreadPool::globalInstance()->start([folders = homeIconFolders()] {
        const QVector<std::optional<FileKind>> kinds = fileKindsWithin(folders, Patience);
        const bool answered =
            std::all_of(kinds.begin(), kinds.end(), [](const auto &kind) { return kind; });
        if (QCoreApplication *application = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                application, [answered] { takeThemeIcons(answered); }, Qt::QueuedConnection);
    });
}

std::optional<QIcon> placeIcon(Place place)
{
    prepareIcons();
    if (themeState != ThemeState::Answered)
        return std::nullopt;
    return themeIcons[int(place)];
}

} // namespace platform
