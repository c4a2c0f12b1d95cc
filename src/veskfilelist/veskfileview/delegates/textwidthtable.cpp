/*
 * Adds up text widths from cached steps, a step being what a character adds after the one before
 * it. width() drops the sum at the first character that fits neither class below and measures the
 * whole text; estimatedFittingLength() carries on with pair steps instead. ASCII pairs sit in a
 * flat table, other steps and whole texts in hashes with a size limit. The caches hold for the one
 * font given at construction.
 */
#include "textwidthtable.h"

namespace {

constexpr int AsciiCount = 128;
// Steps can be zero or negative through kerning, so the marker lies far outside them. A float
// holds it exactly, which makes the comparison in step() reliable.
constexpr float Unmeasured = -1e6F;
constexpr char16_t NoCharacter = 0;
constexpr int MostRemembered = 128 * 1024;
// A width is rounded to whole pixels.
constexpr float RoundingMargin = 0.5F;

// Latin, Greek and Cyrillic letters and punctuation, without combining marks.
bool isKerned(char16_t c)
{
    return (c >= 0x20 && c < 0x300) || (c >= 0x370 && c < 0x483) || (c >= 0x1e00 && c < 0x2000)
           || (c >= 0x2010 && c < 0x2028);
}

// Chinese, Japanese and Korean characters, which are as wide in any company.
bool standsAlone(char16_t c)
{
    return (c >= 0x3000 && c < 0x302a) || (c >= 0x3041 && c < 0x3097) || (c >= 0x30a0 && c < 0xa000)
           || (c >= 0xac00 && c < 0xd7a4) || (c >= 0xff01 && c < 0xff9e);
}

template <typename Key, typename Value, typename Measure>
Value remembered(QHash<Key, Value> &table, const Key &key, Measure measure)
{
    if (const auto found = table.constFind(key); found != table.cend())
        return *found;
    // A full table is emptied at once, at 131072 entries, and fills again as texts are measured.
    if (table.size() >= MostRemembered)
        table.clear();
    return *table.insert(key, measure());
}

} // namespace

TextWidthTable::TextWidthTable(const QFont &font)
    : m_metrics(font)
{}

int TextWidthTable::width(const QString &text)
{
    prepareAsciiSteps();
    float width = 0;
    char16_t previous = NoCharacter;
    for (const QChar character : text) {
        if (!addStep(width, previous, character.unicode()))
            return shapedWidth(text);
    }
    return qRound(width);
}

int TextWidthTable::estimatedFittingLength(QStringView text, int width)
{
    prepareAsciiSteps();
    float used = 0;
    char16_t previous = NoCharacter;
    for (int i = 0; i < text.size();) {
        const char16_t character = text.at(i).unicode();
        int length = 1;
        if (QChar::isHighSurrogate(character) && i + 1 < text.size()
            && text.at(i + 1).isLowSurrogate()) {
            length = 2;
            previous = NoCharacter;
            used += outsideStep(QChar::surrogateToUcs4(character, text.at(i + 1).unicode()));
        } else if (!addStep(used, previous, character)) {
            // addStep() changed neither the sum nor the previous character when it refused, so the
            // step is added here once.
            used += step(std::exchange(previous, character), character);
        }
        // The first character passes even if it is too wide. The margin agrees with the rounding
        // in width(): a sum of 100.4 rounds to 100 and fits 100 here too.
        if (i > 0 && used > float(width) + RoundingMargin)
            return i;
        i += length;
    }
    return int(text.size());
}

// A character beyond the first plane, by itself: it has no pairs here.
float TextWidthTable::outsideStep(uint codePoint)
{
    // Shares the table with the pairs, whose keys hold the previous character in the upper half.
    // Code points 0x10000 to 0x10ffff give upper halves 0xff01 to 0xff10; those are stand-alone
    // characters, which are never kept as previous, so the keys cannot meet.
    constexpr quint32 OutsideKey = 0xff000000U;
    return remembered(m_otherSteps, OutsideKey | codePoint, [&] {
        return float(m_metrics.horizontalAdvance(QString::fromUcs4(&codePoint, 1)));
    });
}

void TextWidthTable::prepareAsciiSteps()
{
    if (m_asciiSteps.empty())
        m_asciiSteps.assign(size_t(AsciiCount) * AsciiCount, Unmeasured);
}

// False for a character whose width depends on more than the one before it.
bool TextWidthTable::addStep(float &width, char16_t &previous, char16_t character)
{
    if (isKerned(character)) {
        width += step(std::exchange(previous, character), character);
    } else if (standsAlone(character)) {
        previous = NoCharacter;
        width += step(previous, character);
    } else {
        return false;
    }
    return true;
}

float TextWidthTable::step(char16_t previous, char16_t character)
{
    if (previous >= AsciiCount || character >= AsciiCount) {
        return remembered(m_otherSteps, quint32(previous) << 16 | character,
                          [&] { return measureStep(previous, character); });
    }
    // Needs prepareAsciiSteps() to have run. For V (86) after A (65) the index is 65 * 128 + 86 =
    // 8406.
    float &step = m_asciiSteps[previous * AsciiCount + character];
    if (step == Unmeasured)
        step = measureStep(previous, character);
    return step;
}

float TextWidthTable::measureStep(char16_t previous, char16_t character) const
{
    const QString before = previous == NoCharacter ? QString() : QString(QChar(previous));
    // If "A" measures 10 and "AV" 18.5, V adds 8.5 here, whatever its width alone.
    return float(m_metrics.horizontalAdvance(before + QChar(character))
                 - m_metrics.horizontalAdvance(before));
}

int TextWidthTable::shapedWidth(const QString &text)
{
    return remembered(m_shapedWidths, text,
                      [&] { return qRound(m_metrics.horizontalAdvance(text)); });
}
