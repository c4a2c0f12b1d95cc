#pragma once

#include <QDir>

// Fills a new folder with empty documents of three types, made in no particular order. A folder
// that exists is taken as it is.
inline QString largeFolder(const QString &path, int count)
{
    if (QFileInfo::exists(path))
        return path;

    constexpr qint64 Shuffle = 7919;
    const QStringList suffixes = {".docx", ".xlsx", ".pdf"};
    QDir().mkpath(path);
    for (int i = 0; i < count; ++i) {
        const QString name = QString("/Report %1").arg(i * Shuffle % count);
        QFile(path + name + suffixes[i % suffixes.size()]).open(QIODevice::WriteOnly);
    }
    return path;
}
