#pragma once

#include <QHash>
#include <QObject>

class QLibrary;

// The libraries that were loaded through the host. They stay loaded until the process ends.
class VLibraries final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // name is the library's file, relative to the frameworks folder: "addons/x/libx.so".
    bool load(const QString &name, const QString &version);

    // Null unless a load of that name has succeeded.
    QLibrary *item(const QString &name) const;

private:
    QHash<QString, QLibrary *> m_libraries;
};
