#pragma once

#include "svgiconengine.h"
#include "theme.h"

#include <QIcon>
#include <QMutex>

namespace theme {

// Finds the image behind an icon name and hands out one shared QIcon a name. Thread-safe.
class IconStore final
{
public:
    static IconStore &instance();

    // Adds the SVG files below the folder as pictures. They replace those of lower levels.
    void addPictures(const QString &folder, int level);

    bool contains(const QString &name);
    QIcon icon(const QString &names);
    QString nameForSuffix(const QString &suffix) const;

private:
    struct File
    {
        QString path;
        bool isGlyph = false;
        int level = 0;
    };

    struct Image : IconImage
    {
        bool followsState = false; // a glyph without a tint of its own
    };

    IconStore();
    void addFiles(const QString &folder, bool areGlyphs, int level);
    std::optional<Image> resolve(const QString &name, int depth = 0) const;
    Image inState(Image image, const QString &tint) const;
    QIcon create(const QString &names);
    // With its picture, which every icon of the same file shares.
    IconImage withPicture(const IconImage &image);

    const Section m_aliases;
    const Section m_suffixes;
    QHash<QString, QColor> m_palette;
    QMutex m_lock;
    QHash<QString, File> m_files;
    QHash<QString, QIcon> m_icons;
    QHash<QString, bool> m_known;
    QHash<QString, SharedSvgPicture> m_pictures; // by path; as many as the theme has files
};

} // namespace theme
