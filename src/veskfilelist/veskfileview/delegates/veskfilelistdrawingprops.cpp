/*
 * Measures text in the theme's fonts for layout code. Each question names a theme class and a kind
 * of font, which font() resolves once and then keeps in m_fonts with its metrics, ellipsis width
 * and width table. A pair without a theme key has no font, and the measuring methods then answer 0
 * or an empty string.
 */
#include "veskfilelistdrawingprops.h"

#include "widgets/plaintext.h"

#include <brulite/vdrawhelper.h>

#include <limits>

namespace {

constexpr QChar Ellipsis = u'\u2026';

} // namespace

// Called for its side effect: the font is loaded now and not at the first measurement.
void VeskFileListDrawingProps::registerThemeClass(const QString &className, int kind)
{
    font(className, kind);
}

int VeskFileListDrawingProps::textWidth(const QString &className, int kind, const QString &text)
{
    const Font *found = font(className, kind);
    return found ? found->metrics.horizontalAdvance(text) : 0;
}

int VeskFileListDrawingProps::lineCount(const QString &className, int kind, const QString &text,
                                        int width, int mostLines)
{
    Font *found = font(className, kind);
    if (!found || width <= 0)
        return 0;
    int lines = 0;
    for (QStringView rest = text; !rest.isEmpty() && lines < mostLines; ++lines) {
        // A script that is measured whole is counted from its own table, not shaped for each
        // name: a tile's height may then differ from what its drawing needs only by a line that
        // the drawing elides.
        const int fitting = found->widths.estimatedFittingLength(rest, width);
        // Not even one character fits. Stopping here also keeps the loop from going round without
        // using up any text.
        if (fitting == 0)
            return lines + 1; // drawn elided on one line
        rest = rest.mid(lineBreak(rest, fitting).next);
    }
    return lines;
}

// Gives a small number to each combination of font, width and line limit, shared by all instances.
// Numbers run from 1 in the order of first request, so they mean nothing beyond this process.
// Classes with the same font share them. 0 stands for no number: the font is unknown, or all 255
// are taken.
quint8 VeskFileListDrawingProps::measureOf(const QString &className, int kind, int width,
                                           int mostLines)
{
    const Font *measured = font(className, kind);
    if (!measured)
        return 0;
    static QHash<QString, quint8> measures;
    const QString key =
        QStringLiteral("%1/%2/%3").arg(measured->description).arg(width).arg(mostLines);
    if (const auto found = measures.constFind(key); found != measures.cend())
        return *found;
    if (measures.size() >= std::numeric_limits<quint8>::max())
        return 0;
    return *measures.insert(key, quint8(measures.size() + 1));
}

QString VeskFileListDrawingProps::fittingPrefix(const QString &className, int kind,
                                                const QString &text, int width)
{
    const Font *found = font(className, kind);
    if (!found)
        return {};
    const QFontMetrics &metrics = found->metrics;
    if (metrics.horizontalAdvance(text) <= width)
        return text;

    // The ellipsis gets its own room on top, so it costs the prefix nothing: for a width of 100
    // and an ellipsis of 12, the text is elided to 112.
    QString cut = metrics.elidedText(text, Qt::ElideRight, width + found->ellipsisWidth);
    // Before its ellipsis Qt may put joiners and direction marks that the text does not have there.
    cut.truncate(int(std::mismatch(cut.cbegin(), cut.cend(), text.cbegin(), text.cend()).first
                     - cut.cbegin()));
    // What is left may still be too wide, so it shrinks from the end, a surrogate pair going as a
    // whole. It can end up empty.
    while (!cut.isEmpty() && metrics.horizontalAdvance(cut) > width)
        cut.chop(cut.at(cut.size() - 1).isLowSurrogate() ? 2 : 1);
    return cut;
}

QString VeskFileListDrawingProps::themeKey(const QString &className, int kind)
{
    const QString key = fontKey(kind);
    return className.isEmpty() || key.isEmpty() ? QString() : className + '-' + key;
}

QString VeskFileListDrawingProps::fontKey(int kind)
{
    switch (kind) {
    case TitleFont:
        return VDrawHelper::Prop_Title;
    case TextFont:
        return VDrawHelper::Prop_Text;
    default:
        return {};
    }
}

// The pointer leads into m_fonts, so use it before another pair is inserted. Pairs without a key
// are not stored and are tested anew each time.
VeskFileListDrawingProps::Font *VeskFileListDrawingProps::font(const QString &className, int kind)
{
    if (const auto found = m_fonts.find({className, kind}); found != m_fonts.end())
        return &*found;
    if (themeKey(className, kind).isEmpty())
        return nullptr;

    const QFont font = VDrawHelper::getFontFromTheme(className, fontKey(kind));
    const QFontMetrics metrics(font);
    return &*m_fonts.insert({className, kind}, {metrics, metrics.horizontalAdvance(Ellipsis),
                                                TextWidthTable(font), font.toString()});
}
