#include "fittedtext.h"

#include <QCache>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QThread>

#include <memory>

// Drawing a short text the usual way shapes it twice: once to elide it, once more to draw it. Here
// a text is shaped once, into a layout that both measures it and draws it, and the layouts of the
// texts drawn last are kept, so that a repaint of the rows on screen shapes nothing. The layout is
// placed as QPainter::drawText() places its own, so that what is drawn stays the same to the pixel.
// Texts that drawText() would treat specially (several lines, tabs, mnemonics, wrapping,
// decorated fonts, right-to-left lines with trailing spaces) take drawText() itself.

namespace VeskDraw {

namespace {

// Enough for every text on a full screen of rows, columns, buttons and labels.
constexpr int MostLayoutsKept = 1024;
// As wide as QPainter lets a line be that is not wrapped.
constexpr qreal UnboundedLineWidth = 0x01000000;

constexpr int HandledFlags = Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask | Qt::TextSingleLine
                             | Qt::TextShowMnemonic | Qt::TextHideMnemonic | Qt::TextDontClip
                             | Qt::TextForceLeftToRight | Qt::TextForceRightToLeft;

// A text as it is drawn: shaped whole, or elided to a width in the metrics of the elision font.
struct TextKey
{
    QString text;
    QFont font;
    int dpi;
    Qt::LayoutDirection direction;
    QFont elisionFont;
    int width;
    Qt::TextElideMode mode;

    // The text shaped whole, whatever the width.
    TextKey whole() const { return {text, font, dpi, direction, font, 0, Qt::ElideNone}; }

    bool operator==(const TextKey &other) const
    {
        return dpi == other.dpi && direction == other.direction && width == other.width
               && mode == other.mode && text == other.text && font == other.font
               && elisionFont == other.elisionFont;
    }
};

uint qHash(const TextKey &key, uint seed = 0)
{
    return ::qHash(key.text, seed) ^ ::qHash(key.font, seed) ^ uint(key.dpi << 1)
           ^ uint(key.direction) ^ uint(key.width << 4) ^ uint(key.mode);
}

// One line of text, shaped, with the extent that drawText() gives it.
struct ShapedLine
{
    explicit ShapedLine(const QString &text, const QFont &font, Qt::LayoutDirection direction)
        : layout(text, font)
    {
        QTextOption option;
        option.setTextDirection(direction);
        option.setAlignment(Qt::AlignLeft); // placed as a whole below
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        line.setLineWidth(UnboundedLineWidth);
        line.setPosition({0, 0});
        layout.endLayout();
        width = line.naturalTextWidth();
        advance = line.horizontalAdvance();
        height = line.ascent() + line.descent();
    }

    QTextLayout layout;
    qreal width = 0;
    qreal advance = 0;
    qreal height = 0;
};

bool isPlainLine(const QString &text, int flags, const QFont &font, Qt::LayoutDirection direction)
{
    if ((flags & ~HandledFlags) || font.underline() || font.strikeOut() || font.overline())
        return false;
    const bool mnemonics = flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic);
    const auto isSpecial = [mnemonics](QChar c) {
        return c.category() == QChar::Other_Control || c == QChar::LineSeparator
               || c == QChar::ParagraphSeparator || (mnemonics && c == '&');
    };
    if (std::any_of(text.cbegin(), text.cend(), isSpecial))
        return false;
    // drawText() moves such a line by the width of the spaces, which a layout does not tell.
    return direction == Qt::LeftToRight || !text.endsWith(' ');
}

Qt::LayoutDirection directionOf(const QPainter *painter, int flags)
{
    if (flags & Qt::TextForceLeftToRight)
        return Qt::LeftToRight;
    if (flags & Qt::TextForceRightToLeft)
        return Qt::RightToLeft;
    return painter->layoutDirection();
}

// An option that asks for nothing but an alignment and a direction.
bool isPlainOption(const QTextOption &option)
{
    const QTextOption plain;
    return option.wrapMode() == QTextOption::NoWrap && option.flags() == plain.flags()
           && option.tabStopDistance() == plain.tabStopDistance() && option.tabs().isEmpty();
}

int mnemonicFlag(int flags)
{
    return flags & (Qt::TextShowMnemonic | Qt::TextHideMnemonic) ? int(Qt::TextShowMnemonic) : 0;
}

QString elided(const QString &text, const QFont &font, Qt::TextElideMode mode, int width, int flags)
{
    return mode == Qt::ElideNone
               ? text
               : QFontMetrics(font).elidedText(text, mode, width, mnemonicFlag(flags));
}

// The shapes of the texts drawn last. A text that fits its width is drawn from
// its whole shape whatever the width, so that resizing a column shapes only the texts it elides.
class ShapeCache final
{
public:
    // Valid until the next call.
    const ShapedLine &fitted(const TextKey &key, int flags)
    {
        const bool measuredAsDrawn = key.elisionFont == key.font;
        if (key.mode == Qt::ElideNone || measuredAsDrawn) {
            const ShapedLine &whole = shaped(m_whole, key.whole(), key.text);
            // As QFontMetrics::elidedText(), which keeps a text that fits.
            if (key.mode == Qt::ElideNone || whole.advance <= key.width)
                return whole;
        }
        if (const ShapedLine *found = m_elided.object(key))
            return *found;
        const QString shown = elided(key.text, key.elisionFont, key.mode, key.width, flags);
        return shaped(m_elided, key, shown);
    }

private:
    using Shapes = QCache<TextKey, ShapedLine>;

    static const ShapedLine &shaped(Shapes &cache, const TextKey &key, const QString &text)
    {
        if (const ShapedLine *found = cache.object(key))
            return *found;
        auto *made = new ShapedLine(text, key.font, key.direction);
        cache.insert(key, made);
        return *made;
    }

    Shapes m_whole{MostLayoutsKept};
    Shapes m_elided{MostLayoutsKept};
};

// Kept for the GUI thread, and let go before the application, whose fonts the shapes use. Other
// threads shape what they draw each time.
std::unique_ptr<ShapeCache> &keptShapes()
{
    static std::unique_ptr<ShapeCache> kept;
    return kept;
}

void forgetShapes()
{
    keptShapes().reset();
}

ShapeCache *guiThreadShapes()
{
    const QCoreApplication *application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return nullptr;
    std::unique_ptr<ShapeCache> &kept = keptShapes();
    if (!kept) {
        kept = std::make_unique<ShapeCache>();
        qAddPostRoutine(forgetShapes);
    }
    return kept.get();
}

// Where the line's box starts below the rectangle's top, for the vertical alignment.
qreal topOf(const QRectF &rect, const ShapedLine &shaped, int flags)
{
    if (flags & Qt::AlignBottom)
        return rect.height() - shaped.height;
    if (flags & Qt::AlignVCenter)
        return (rect.height() - shaped.height) / 2;
    return 0;
}

// Where the inked text and the pen start right of the rectangle's left, for the horizontal
// alignment once it is visual: QPainter aligns the inked width, and draws from the advance.
struct Lefts
{
    qreal bounds = 0;
    qreal line = 0;
};

Lefts leftsOf(const QRectF &rect, const ShapedLine &shaped, int flags)
{
    if (flags & Qt::AlignRight)
        return {rect.width() - shaped.width, rect.width() - shaped.advance};
    if (flags & Qt::AlignHCenter)
        return {(rect.width() - shaped.width) / 2, (rect.width() - shaped.advance) / 2};
    return {};
}

void drawLine(QPainter *painter, const QRectF &rect, const ShapedLine &shaped, int flags,
              Qt::LayoutDirection direction)
{
    flags = int(QStyle::visualAlignment(direction, Qt::Alignment(flags)))
            | (flags & ~(Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask));
    const qreal top = topOf(rect, shaped, flags);
    const Lefts lefts = leftsOf(rect, shaped, flags);

    const QRectF bounds(rect.x() + lefts.bounds, rect.y() + top, shaped.width, shaped.height);
    const bool clipped = !(flags & Qt::TextDontClip) && !rect.contains(bounds);
    if (clipped) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
    }
    shaped.layout.lineAt(0).draw(painter, {rect.x() + lefts.line, rect.y() + top});
    if (clipped)
        painter->restore();
}

void drawFitted(QPainter *painter, const QRect &rect, const TextKey &key, int flags)
{
    if (ShapeCache *kept = guiThreadShapes()) {
        drawLine(painter, rect, kept->fitted(key, flags), flags, key.direction);
        return;
    }
    ShapeCache once;
    drawLine(painter, rect, once.fitted(key, flags), flags, key.direction);
}

} // namespace

void drawFittedText(QPainter *painter, const QRect &rect, const QString &text, int flags,
                    Qt::TextElideMode mode)
{
    if (text.isEmpty())
        return;
    const QFont font = painter->font();
    const Qt::LayoutDirection direction = directionOf(painter, flags);
    if (!isPlainLine(text, flags, font, direction)) {
        painter->drawText(rect, flags, elided(text, font, mode, rect.width(), flags));
        return;
    }
    const int dpi = painter->device()->logicalDpiY();
    drawFitted(painter, rect, {text, font, dpi, direction, font, rect.width(), mode}, flags);
}

void drawFittedText(QPainter *painter, const QRect &rect, const QString &text,
                    const QTextOption &option, Qt::TextElideMode mode, const QFont &elisionFont)
{
    if (text.isEmpty())
        return;
    const QFont font = painter->font();
    const int flags = int(option.alignment());
    if (!isPlainOption(option) || !isPlainLine(text, flags, font, option.textDirection())) {
        painter->drawText(QRectF(rect), elided(text, elisionFont, mode, rect.width(), 0), option);
        return;
    }
    const int dpi = painter->device()->logicalDpiY();
    const TextKey key{text, font, dpi, option.textDirection(), elisionFont, rect.width(), mode};
    drawFitted(painter, rect, key, flags);
}

} // namespace VeskDraw
