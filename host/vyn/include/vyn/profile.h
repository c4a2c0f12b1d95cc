#pragma once

#include <QHash>
#include <QReadWriteLock>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace vyn {

// The folder that holds all of the stand-in host's state, and the options of its host.ini.
// Options are read once and answered from memory, on any thread. Private to the host: the
// plug-in never sees it.
class Profile final
{
public:
    static Profile &instance();

    // Makes the folder the current profile. A missing folder or host.ini means "all defaults";
    // one that exists but cannot be read is a failure.
    bool open(const QString &folder);

    QString folder() const;
    QString path(const QString &relative) const;

    // Keys are "section/name", as in "cloud/signedIn".
    QVariant option(const QString &key, const QVariant &fallback = {}) const;
    QStringList optionNames(const QString &section) const;

    // Changes an option for this process only; an invalid value removes it.
    void setOption(const QString &key, const QVariant &value);

private:
    Profile() = default;

    mutable QReadWriteLock m_lock;
    QString m_folder;
    QHash<QString, QVariant> m_options;
};

} // namespace vyn
