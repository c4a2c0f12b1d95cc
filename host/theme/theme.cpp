#include "theme.h"

#include <QDir>
#include <QMutex>
#include <QSet>
#include <QSettings>

namespace theme {

namespace {

constexpr int MaxInheritanceDepth = 16;

bool isClassSection(const QString &name)
{
    static const QStringList others{"font", "palette", "icons", "suffixes"};
    return !others.contains(name);
}

// Splits "background-hover" into "background" and Hover.
QPair<QString, State> splitState(const QString &key)
{
    static const QPair<QString, State> endings[] = {
        {"-selected-hover", SelectedHover},
        {"-disable", Disabled},
        {"-down", Down},
        {"-selected", Selected},
        {"-focus", Focus},
        {"-hover", Hover},
    };
    for (const auto &[ending, state] : endings) {
        if (key.endsWith(ending))
            return {key.chopped(ending.size()), state};
    }
    return {key, Normal};
}

Font parseFont(const QStringList &value)
{
    Font font{value.value(0).toInt()};
    if (value.contains("bold"))
        font.weight = QFont::Bold;
    else if (value.contains("medium"))
        font.weight = QFont::Medium;
    return font;
}

QMargins parseMargins(const QStringList &value)
{
    const auto at = [&](int i) { return value.value(i).toInt(); };
    return {at(0), at(1), at(2), at(3)};
}

} // namespace

Theme::Theme()
{
    addFolder(":/theme");
}

Theme &Theme::instance()
{
    static Theme theme;
    return theme;
}

bool Theme::addFolder(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    const QFileInfoList files = QDir(folder).entryInfoList({"*.ini"}, QDir::Files, QDir::Name);
    if (files.isEmpty())
        return false;

    for (const QFileInfo &file : files)
        readFile(file.filePath());
    for (auto it = m_sections.cbegin(); it != m_sections.cend(); ++it) {
        if (isClassSection(it.key()))
            m_classes.insert(it.key(), parse(it.key()));
    }
    return true;
}

void Theme::readFile(const QString &path)
{
    const QSettings file(path, QSettings::IniFormat);
    const QStringList keys = file.allKeys();
    for (const QString &key : keys)
        m_sections[key.section('/', 0, 0)][key.section('/', 1)] = file.value(key).toStringList();
}

Section Theme::withInherited(const QString &name, int depth) const
{
    if (!m_sections.contains(name) || depth > MaxInheritanceDepth) {
        reportMissing("class", name);
        return {};
    }
    Section own = m_sections.value(name);
    const QString base = own.take("inherits").value(0);
    Section all = base.isEmpty() ? Section() : withInherited(base, depth + 1);
    all.insert(own);
    return all;
}

ThemeClass Theme::parse(const QString &name) const
{
    static const QString fontEnding = QStringLiteral("-font");

    ThemeClass parsed;
    const Section section = withInherited(name);
    for (auto it = section.cbegin(); it != section.cend(); ++it) {
        const QString &key = it.key();
        const QString first = it->value(0);
        bool isNumber = false;
        const int number = first.toInt(&isNumber);

        if (key == "margins") {
            parsed.margins = parseMargins(*it);
        } else if (key.endsWith(fontEnding)) {
            parsed.fonts.insert(key.chopped(fontEnding.size()), parseFont(*it));
        } else if (isNumber) {
            parsed.hints.insert(key, number);
        } else if (it->size() == 2) {
            parsed.gradients.insert(key, {paletteColor(first), paletteColor(it->last())});
        } else {
            const QColor color = first == "none" ? QColor() : paletteColor(first);
            const auto [baseKey, state] = splitState(key);
            parsed.colors.insert(key, color);
            parsed.stateColors[baseKey][state] = color;
        }
    }
    return parsed;
}

const ThemeClass *Theme::find(const QString &name) const
{
    const auto it = m_classes.constFind(name);
    return it == m_classes.cend() ? nullptr : &*it;
}

QColor Theme::paletteColor(const QString &name) const
{
    const QString value = section("palette").value(name, {name}).value(0);
    // Qt knows more colour names, but those would pass a misspelt palette name.
    if (value.startsWith('#') || value == "transparent") {
        if (const QColor color(value); color.isValid())
            return color;
    }
    reportMissing("palette colour", name);
    return {};
}

QString Theme::fontFamily() const
{
    return section("font").value("family").value(0);
}

int Theme::fontPixelSize() const
{
    return section("font").value("size").value(0).toInt();
}

void reportMissing(const char *kind, const QString &name)
{
    static QMutex lock;
    static QSet<QString> reported;

    const QString what = QString("%1 \"%2\"").arg(kind, name);
    const QMutexLocker locker(&lock);
    if (!reported.contains(what)) {
        reported.insert(what);
        qWarning("The theme has no %s", qUtf8Printable(what));
    }
}

} // namespace theme
