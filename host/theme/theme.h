#pragma once

#include <QColor>
#include <QFont>
#include <QHash>
#include <QMargins>
#include <QStringList>

#include <array>
#include <optional>

namespace theme {

// The variants of a colour, in the order in which they take precedence.
enum State { Disabled, Down, SelectedHover, Selected, Focus, Hover, Normal, StateCount };
using StateColors = std::array<QColor, StateCount>;

struct Font
{
    int pixelSize = 0;
    int weight = QFont::Normal;
};

// One section of the data files, with what it inherits and with palette names resolved.
struct ThemeClass
{
    QHash<QString, QColor> colors;           // by full key; invalid where the theme says "none"
    QHash<QString, StateColors> stateColors; // by the key without its state ending
    QHash<QString, QPair<QColor, QColor>> gradients;
    QHash<QString, Font> fonts;
    QHash<QString, int> hints;
    std::optional<QMargins> margins;
};

// A section as written: each value split at its commas.
using Section = QHash<QString, QStringList>;

// The parsed data files; README.md describes them. Changed on the GUI thread only.
class Theme final
{
public:
    static Theme &instance();

    // Lays the folder's data files over those read so far. False when it has none.
    bool addFolder(const QString &folder);

    const ThemeClass *find(const QString &name) const;
    QColor paletteColor(const QString &name) const;
    QString fontFamily() const;
    int fontPixelSize() const;
    Section section(const QString &name) const { return m_sections.value(name); }

private:
    Theme();
    void readFile(const QString &path);
    Section withInherited(const QString &name, int depth = 0) const;
    ThemeClass parse(const QString &name) const;

    QHash<QString, Section> m_sections;
    QHash<QString, ThemeClass> m_classes;
};

// Logs that the theme lacks something, once for each thing. Thread-safe.
void reportMissing(const char *kind, const QString &name);

} // namespace theme
