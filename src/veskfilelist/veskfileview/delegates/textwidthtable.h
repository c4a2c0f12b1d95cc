#pragma once

#include <QFontMetricsF>
#include <QHash>

#include <vector>

// The widths of very many texts in one font. Shaping a text takes microseconds, too long for every
// name of a large folder, so the width is added up from what each character adds after the one
// before it, kerning included, and those steps are measured once. A text in a script whose shapes
// depend on more than that is measured whole, and remembered.
class TextWidthTable
{
public:
    explicit TextWidthTable(const QFont &font);

    int width(const QString &text);
    // How many of the first characters fit the width, near enough to count lines: all when the
    // text fits, else at least one. A script that is measured whole for its width is added up here
    // by what each character adds after the one before it too, which leaves out the shapes that
    // take more characters. It never splits a character.
    int estimatedFittingLength(QStringView text, int width);

private:
    void prepareAsciiSteps();
    bool addStep(float &width, char16_t &previous, char16_t character);
    float step(char16_t previous, char16_t character);
    float measureStep(char16_t previous, char16_t character) const;
    float outsideStep(uint codePoint);
    int shapedWidth(const QString &text);

    QFontMetricsF m_metrics;
    std::vector<float> m_asciiSteps; // by both characters; made on first use
    QHash<quint32, float> m_otherSteps;
    QHash<QString, int> m_shapedWidths;
};
