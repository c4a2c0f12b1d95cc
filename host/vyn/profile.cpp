#include <vyn/profile.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace vyn {

namespace {

bool isUsable(const QFileInfo &folder, const QFileInfo &optionsFile)
{
    if (!folder.exists())
        return true;
    if (!folder.isDir() || !folder.isReadable() || !folder.isExecutable())
        return false;
    return !optionsFile.exists() || (optionsFile.isFile() && optionsFile.isReadable());
}

QHash<QString, QVariant> readOptions(const QString &file)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setIniCodec("UTF-8");
    QHash<QString, QVariant> options;
    const QStringList keys = settings.allKeys();
    for (const QString &key : keys)
        options.insert(key, settings.value(key));
    return options;
}

} // namespace

Profile &Profile::instance()
{
    static Profile profile;
    return profile;
}

bool Profile::open(const QString &folder)
{
    const QDir dir(QDir::cleanPath(QDir(folder).absolutePath()));
    const QString optionsFile = dir.filePath("host.ini");
    if (!isUsable(QFileInfo(dir.path()), QFileInfo(optionsFile)))
        return false;

    const QWriteLocker locker(&m_lock);
    m_folder = dir.path();
    m_options = readOptions(optionsFile);
    return true;
}

QString Profile::folder() const
{
    const QReadLocker locker(&m_lock);
    return m_folder;
}

QString Profile::path(const QString &relative) const
{
    return QDir(folder()).filePath(relative);
}

QVariant Profile::option(const QString &key, const QVariant &fallback) const
{
    const QReadLocker locker(&m_lock);
    return m_options.value(key, fallback);
}

QStringList Profile::optionNames(const QString &section) const
{
    const QString prefix = section + '/';
    const QReadLocker locker(&m_lock);
    QStringList names;
    for (auto it = m_options.keyBegin(); it != m_options.keyEnd(); ++it) {
        if (it->startsWith(prefix))
            names.append(it->mid(prefix.size()));
    }
    return names;
}

void Profile::setOption(const QString &key, const QVariant &value)
{
    const QWriteLocker locker(&m_lock);
    if (value.isValid())
        m_options.insert(key, value);
    else
        m_options.remove(key);
}

} // namespace vyn
