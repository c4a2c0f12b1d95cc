/*
 * Compares drawFittedText() pixel by pixel with QPainter drawing text that was elided beforehand.
 * A Drawing holds one set of inputs, and its two drawing methods both go through drawn(), so that
 * canvas, font, pen and direction are equal and only the drawing call differs. The first test
 * crosses many texts, sizes and flags; the second repeats and varies one drawing to see that a
 * kept result is used only where it belongs.
 */
#include "support/testing.h"

#include "widgets/fittedtext.h"

#include <QPainter>

namespace {

// What QPainter draws of the text, elided to the rectangle's width, or what drawFittedText() draws
// of it.
struct Drawing
{
    QString text;
    QFont font;
    QRect rect;
    int flags;
    Qt::TextElideMode mode;
    Qt::LayoutDirection direction;

    QImage byPainter(bool withOption) const
    {
        return drawn([&](QPainter &painter) {
            // With flags, elidedText() must know of mnemonics, or it would count the "&" that is
            // not drawn. The overload with a QTextOption draws "&" as it is, so there the flag is
            // left out.
            const QString shown =
                mode == Qt::ElideNone
                    ? text
                    : painter.fontMetrics().elidedText(
                        text, mode, rect.width(), withOption ? 0 : flags & Qt::TextShowMnemonic);
            if (withOption)
                painter.drawText(QRectF(rect), shown, option());
            else
                painter.drawText(rect, flags, shown);
        });
    }

    QImage fitted(bool withOption) const
    {
        return drawn([&](QPainter &painter) {
            if (withOption)
                VeskDraw::drawFittedText(&painter, rect, text, option(), mode, font);
            else
                VeskDraw::drawFittedText(&painter, rect, text, flags, mode);
        });
    }

    QTextOption option() const
    {
        // Only the alignment bits carry over; other flags such as the mnemonic one have no place
        // in a QTextOption. The direction is set here as well, since the option has its own apart
        // from the painter's.
        QTextOption option(
            Qt::Alignment(flags & (Qt::AlignHorizontal_Mask | Qt::AlignVertical_Mask)));
        option.setWrapMode(QTextOption::NoWrap);
        option.setTextDirection(direction);
        return option;
    }

    template <typename Draw>
    QImage drawn(Draw draw) const
    {
        // The image reaches 19 pixels past the rectangle to the right and below, so text that
        // spills over is compared too. It has to be filled, as a new QImage holds undefined
        // pixels.
        QImage image(rect.right() + 20, rect.bottom() + 20, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setLayoutDirection(direction);
        painter.setFont(font);
        painter.setPen(Qt::darkBlue);
        draw(painter);
        return image;
    }
};

} // namespace

// The shapes that are kept are placed as QPainter places its own, so that nothing the user sees
// changes: the elision, where a right-to-left name and its trailing spaces go, mnemonics, and a
// text too high for its line.
TEST(DrawHelper, FittedTextLooksAsThePaintersElidedText)
{
    const QString texts[] = {
        "Report 17.docx",
        "Trailing space ",
        " leading",
        "WAVE To fi ffi.pdf",
        "x",
        "تقرير سنوي.docx",
        "דוח 2026 ",
        "報告書 第三四半期.pdf",
        "Save && &Close",
        "tab\there",
        "two\nlines",
        "e\u0301😀",
    };
    // The last two name no horizontal alignment, and 0 no vertical one either, which leaves the
    // side to the defaults and the direction.
    const int alignments[] = {Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignBottom,
                              Qt::AlignCenter, Qt::AlignTop, 0};
    QFont bold;
    bold.setPixelSize(14);
    bold.setBold(true);
    for (const QFont &font : {QApplication::font(), bold}) {
        for (const QString &text : texts) {
            const int natural = QFontMetrics(font).horizontalAdvance(text);
            // One pixel to spare, an exact fit, one pixel short and half the room: both sides of
            // the point where elision starts.
            for (const int width : {natural + 1, natural, natural - 1, natural / 2}) {
                for (const int alignment : alignments) {
                    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                        for (const int mnemonic : {0, int(Qt::TextShowMnemonic)}) {
                            for (const int height : {10, 24}) {
                                const Drawing drawing{text,
                                                      font,
                                                      {3, 2, qMax(1, width), height},
                                                      alignment | mnemonic,
                                                      Qt::ElideMiddle,
                                                      direction};
                                for (const bool withOption : {false, true}) {
                                    // Stops at the first of 7,680 comparisons that differs, and
                                    // the values streamed after it tell which one it was.
                                    ASSERT_EQ(drawing.fitted(withOption),
                                              drawing.byPainter(withOption))
                                        << qPrintable(text) << " " << width << " " << alignment
                                        << " " << direction << " " << mnemonic << " " << height
                                        << " " << withOption;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

// Once as it was first drawn, once again from what was kept, and in another font or mode.
TEST(DrawHelper, FittedTextIsKeptForEachTextFontWidthAndMode)
{
    QFont other;
    other.setPixelSize(17);
    const Drawing first{"Quarterly figures.docx", QApplication::font(),
                        {0, 0, 60, 20},           Qt::AlignLeft,
                        Qt::ElideRight,           Qt::LeftToRight};
    Drawing renamed = first;
    renamed.text = "Quarterly figures.xlsx";
    Drawing narrowed = first;
    narrowed.rect.setWidth(50);
    Drawing larger = first;
    larger.font = other;
    Drawing leftElided = first;
    leftElided.mode = Qt::ElideLeft;
    // Each variant differs from first in one field only, so a result kept without regard to that
    // field would show up as a wrong image. The last first checks that the variants have not
    // displaced or altered its own result.
    for (const Drawing &drawing : {first, first, renamed, narrowed, larger, leftElided, first})
        EXPECT_EQ(drawing.fitted(false), drawing.byPainter(false)) << qPrintable(drawing.text);
}
