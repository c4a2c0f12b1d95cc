#pragma once

#include <QString>

// The local path is the folder or lies below it, by whole elements. Nothing is within "".
inline bool isWithin(const QString &path, const QString &folder)
{
    return !folder.isEmpty()
           && (path == folder || path.startsWith(folder.endsWith('/') ? folder : folder + '/'));
}

// Cloud names and paths, suffixes and type patterns are the same whatever their case.
inline bool equalIgnoringCase(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

inline bool equalIgnoringCase(const QString &a, QLatin1String b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Unlike QDir's test, it does not take an identifier such as ":Name" for a path.
inline bool isAbsolutePath(const QString &path)
{
    return path.startsWith('/');
}

// Joined to a local folder, the name leads to something directly inside that folder.
inline bool isPathElement(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains('/') && !name.contains(QChar());
}
