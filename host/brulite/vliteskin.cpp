#include <brulite/vliteskin.h>

#include "theme/iconstore.h"
#include "theme/theme.h"

#include <QWidget>

VSkin::VSkin(QObject *parent)
    : QObject(parent)
{}

bool VSkin::hasSubPackage(const QString &name) const
{
    return m_subPackages.contains(name);
}

void VSkin::addSubPackage(const QString &name, const QString &themePath,
                          const QString &settingsLocation)
{
    m_subPackages.insert(name, settingsLocation);
    if (theme::Theme::instance().addFolder(themePath))
        emit skinChanged();
}

void VSkin::attachWidget(QWidget *widget, const QString &name, int)
{
    connect(this, &VSkin::themeDataChanged, widget, [widget, name](const QString &changed) {
        if (changed == name)
            widget->update();
    });
}

void VSkin::setThemeData(const QString &, const QString &name, const QString &, const QStringList &)
{
    emit themeDataChanged(name);
}

void VSkin::addResourcePath(const QString &path, int level)
{
    theme::IconStore::instance().addPictures(path, level);
}
