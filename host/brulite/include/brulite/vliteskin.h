#pragma once

#include <QHash>
#include <QObject>
#include <QStringList>

// Lets a module add its own folders of icons to a skin.
class IVSkinResourceProvider
{
public:
    // Where two folders have an icon of one name, the one of the higher level is used.
    virtual void addResourcePath(const QString &path, int level) = 0;

protected:
    ~IVSkinResourceProvider() = default;
};

// A look of the host, which modules extend with packages of their own. The application's skin is a
// child of the application object.
class VSkin : public QObject, private IVSkinResourceProvider
{
    Q_OBJECT

public:
    explicit VSkin(QObject *parent = nullptr);

    bool hasSubPackage(const QString &name) const;
    // Lays the theme files of the folder, if it has any, over the theme.
    void addSubPackage(const QString &name, const QString &themePath,
                       const QString &settingsLocation);
    IVSkinResourceProvider *resourceProvider() { return this; }

    // Makes the widget repaint when theme data of that name is set. The number is a host's kind of
    // attachment, a whole number since its callers pass 0; the stand-in has that one kind only.
    void attachWidget(QWidget *widget, const QString &name, int kind = 0);
    // Chooses the named theme data for a purpose such as "icon_color". The text and the list refine
    // the choice in a host's theme (its callers pass them empty, so they are a text and a list of
    // texts); the stand-in's theme has one set for every purpose, so this only repaints the widgets
    // attached to that name.
    void setThemeData(const QString &key, const QString &name, const QString &variant = {},
                      const QStringList &values = {});

signals:
    void skinChanged();
    void themeDataChanged(const QString &name);

private:
    void addResourcePath(const QString &path, int level) override;

    QHash<QString, QString> m_subPackages; // name -> where its settings are
};

// The skin of the VLite widgets.
class VLiteSkin : public VSkin
{
    Q_OBJECT

public:
    using VSkin::VSkin;
};
