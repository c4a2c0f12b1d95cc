/*
 * Registers two resource files while the object lives, and gives each skin of the application the
 * module's theme package unless the classic look is in use. The window's icon colour is set at
 * once and again through the skin change connection. The destructor takes back the resource files
 * only; the skins keep their packages.
 */
#include "dialogresources.h"

#include "common/storedsettings.h"
#include "veskfilelist/util/moduleresources.h"
#include "widgets/skinchange.h"

#include <vyn/product.h>

#include <QCoreApplication>
#include <QResource>
#include <QWidget>

using namespace VeskFileListUtil;

namespace {

constexpr int ModuleIconLevel = 2;

void addSkinPackages()
{
    // The group of a file that is read afresh is the top level.
    const QString settingsLocation = storedSettingsLocation(SettingsFile::Version) + '/';
    for (VSkin *skin : QCoreApplication::instance()->findChildren<VSkin *>()) {
        // Since packages outlive the window that added them, a later window finds them here and
        // adds nothing twice.
        if (skin->hasSubPackage(moduleName()))
            continue;
        skin->addSubPackage(moduleName(), themePath(), settingsLocation);
        if (IVSkinResourceProvider *provider = skin->resourceProvider()) {
            provider->addResourcePath(":/shared/format_icon", ModuleIconLevel);
            provider->addResourcePath(":/shared/placeholder", ModuleIconLevel);
        }
    }
}

void applyIconColor(QWidget *window)
{
    VLiteSkin *skin = cloudSkin();
    if (!skin)
        return;
    const QString name = QString(window->metaObject()->className()) + "_IconColor";
    // Captures by value, because the connection below calls it after this function has returned.
    const auto apply = [skin, name] { skin->setThemeData("icon_color", name, {}, {}); };
    skin->attachWidget(window, name, 0);
    apply();
    connectToSkinChange(window, apply);
}

} // namespace

DialogResources::DialogResources(QWidget *window)
{
    QResource::registerResource(iconsDataPath());
    QResource::registerResource(sharedResourcePath());
    if (!vyn::product::isClassicUI(false))
        addSkinPackages();
    applyIconColor(window);
}

DialogResources::~DialogResources()
{
    QResource::unregisterResource(iconsDataPath());
    QResource::unregisterResource(sharedResourcePath());
}
