#include "iconstore.h"

#include <QDirIterator>

namespace theme {

namespace {

constexpr int MaxAliasDepth = 8;

const QString NormalTint = QStringLiteral("icon");
const QString DisabledTint = QStringLiteral("icon-disable");

struct StateEnding
{
    const char *ending;
    const char *tint;
};

constexpr StateEnding StateEndings[] = {
    {"_normal", "icon"},          {"_hover", "icon-hover"},      {"-hover", "icon-hover"},
    {"_click", "icon-down"},      {"-down", "icon-down"},        {"_suken", "icon-down"},
    {"_disable", "icon-disable"}, {"_disabled", "icon-disable"}, {"_selected", "icon-selected"},
};

} // namespace

IconStore::IconStore()
    : m_aliases(Theme::instance().section("icons"))
    , m_suffixes(Theme::instance().section("suffixes"))
{
    const QStringList colorNames = Theme::instance().section("palette").keys();
    for (const QString &name : colorNames)
        m_palette.insert(name, Theme::instance().paletteColor(name));
    addFiles(":/theme/glyphs", true, 0);
    addFiles(":/theme/icons", false, 0);
}

IconStore &IconStore::instance()
{
    static IconStore store;
    return store;
}

void IconStore::addPictures(const QString &folder, int level)
{
    const QMutexLocker locker(&m_lock);
    addFiles(folder, false, level);
}

void IconStore::addFiles(const QString &folder, bool areGlyphs, int level)
{
    QDirIterator files(folder, {"*.svg"}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        File &file = m_files[files.fileInfo().completeBaseName()];
        if (file.path.isEmpty() || level >= file.level)
            file = {path, areGlyphs, level};
        m_icons.clear();
        m_known.clear();
    }
}

bool IconStore::contains(const QString &name)
{
    const QMutexLocker locker(&m_lock);
    auto it = m_known.find(name);
    if (it == m_known.end())
        it = m_known.insert(name, resolve(name.section(';', 0, 0)).has_value());
    return *it;
}

QIcon IconStore::icon(const QString &names)
{
    const QMutexLocker locker(&m_lock);
    auto it = m_icons.find(names);
    if (it == m_icons.end())
        it = m_icons.insert(names, create(names));
    return *it;
}

QString IconStore::nameForSuffix(const QString &suffix) const
{
    return m_suffixes.value(suffix).value(0);
}

std::optional<IconStore::Image> IconStore::resolve(const QString &name, int depth) const
{
    if (depth > MaxAliasDepth)
        return {};

    if (const auto alias = m_aliases.constFind(name); alias != m_aliases.cend()) {
        std::optional<Image> image = resolve(alias->value(0), depth + 1);
        if (image && alias->size() > 1) {
            image->tint = m_palette.value(alias->last(), QColor(alias->last()));
            image->followsState = false;
            if (!image->tint.isValid())
                reportMissing("palette colour", alias->last());
        }
        return image;
    }
    if (const auto file = m_files.constFind(name); file != m_files.cend())
        return Image{{file->path, file->isGlyph ? m_palette[NormalTint] : QColor(), false, {}},
                     file->isGlyph};

    for (const auto &[ending, tint] : StateEndings) {
        if (!name.endsWith(QLatin1String(ending)))
            continue;
        if (const auto image = resolve(name.chopped(int(qstrlen(ending))), depth + 1))
            return inState(*image, tint);
    }
    return {};
}

IconStore::Image IconStore::inState(Image image, const QString &tint) const
{
    const bool disabled = tint == DisabledTint;
    if (!image.tint.isValid())
        image.grey = disabled;
    else if (image.followsState || disabled)
        image.tint = m_palette[tint];
    return image;
}

QIcon IconStore::create(const QString &names)
{
    constexpr QIcon::Mode modes[] = {QIcon::Normal, QIcon::Active, QIcon::Selected,
                                     QIcon::Disabled};
    if (names.isEmpty())
        return {};

    const QStringList parts = names.split(';');
    SvgIconEngine::Images images;
    for (int i = 0; i < qMin(parts.size(), int(std::size(modes))); ++i) {
        const std::optional<Image> image = resolve(parts[i]);
        if (!image) {
            reportMissing("icon", parts[i]);
            if (i == 0)
                return {};
        } else if (i == 0) {
            images.fill(withPicture(*image));
            images[QIcon::Disabled] = withPicture(inState(*image, DisabledTint));
        } else {
            images[modes[i]] = withPicture(*image);
        }
    }
    return QIcon(new SvgIconEngine(names, images));
}

IconImage IconStore::withPicture(const IconImage &image)
{
    SharedSvgPicture &picture = m_pictures[image.path];
    if (!picture)
        picture = std::make_shared<const SvgPicture>(image.path);
    IconImage result = image;
    result.picture = picture;
    return result;
}

} // namespace theme
