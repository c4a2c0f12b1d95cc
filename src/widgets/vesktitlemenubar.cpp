/*
 * Paints the dialog's title and lets the row it stands in serve as the window's handle. The bar
 * lays out one label and gives it the bar's own class name, under which the label looks up font
 * and title colour at each paint. Press and move work as a pair through the stored offset.
 */
#include "vesktitlemenubar.h"

#include "dpiscaling.h"
#include "plaintext.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>

namespace {
constexpr int RowHeight = 56;
constexpr int LabelHeight = 24;
constexpr QMargins RowMargins(0, 0, 8, 0);
constexpr QMargins LabelMargins(8, 0, 8, 0);
} // namespace

VeskTitleLabel::VeskTitleLabel(const QString &text, const QString &titleClass, QWidget *parent)
    : VLiteLabel(text, parent)
    , m_titleClass(titleClass)
{}

// A long title must not widen the navigation.
QSize VeskTitleLabel::minimumSizeHint() const
{
    return {0, VLiteLabel::minimumSizeHint().height()};
}

void VeskTitleLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOptionFrame option;
    initStyleOption(&option);
    VDrawHelper::drawBackGround(&painter, rect(), m_titleClass, &option);
    VDrawHelper::drawText(&painter, contentsRect() - (QMargins() + margin()), text(),
                          Qt::TextForceLeftToRight, titleFont(), themeClassName(), &option,
                          Qt::ElideRight, textPropName(),
                          VDrawHelper::getColorFromTheme(m_titleClass, VDrawHelper::Prop_Title));
}

QFont VeskTitleLabel::titleFont() const
{
    QFont font = VDrawHelper::getFontFromTheme(m_titleClass, VDrawHelper::Prop_Text);
    // A size of zero or less keeps the pixel size of the theme's font.
    if (const int size = VDrawHelper::getHintFromTheme(m_titleClass, "title-size"); size > 0)
        font.setPixelSize(dpiScaledInt(size));
    font.setBold(VDrawHelper::getHintFromTheme(m_titleClass, "title-bold") != 0);
    return font;
}

VeskTitleMenuBar::VeskTitleMenuBar(QWidget *parent, const QString &title)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    auto *label = new VeskTitleLabel(title, staticMetaObject.className(), this);
    label->setFixedHeight(dpiScaledInt(LabelHeight));
    label->setContentsMargins(VLiteStyle::dpiScaledMargins(LabelMargins));
    if (vyn::product::isOverseasVersion())
        label->setToolTip(plainToolTip(title));

    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(RowMargins));
    layout->addWidget(label);
}

QSize VeskTitleMenuBar::sizeHint() const
{
    // Asks for the width it already has; the Fixed policy holds the height at this hint.
    return {width(), dpiScaledInt(RowHeight)};
}

void VeskTitleMenuBar::mousePressEvent(QMouseEvent *event)
{
    // With the window at (400, 280), a press at (500, 300) stores (100, 20); moving to (520, 310)
    // then puts the window at (420, 290).
    m_dragOffset = event->globalPos() - window()->pos();
}

void VeskTitleMenuBar::mouseMoveEvent(QMouseEvent *event)
{
    // A move event names no button of its own, so the held ones are tested; a maximized window
    // stays put.
    if (event->buttons() & Qt::LeftButton && !window()->isMaximized())
        window()->move(event->globalPos() - m_dragOffset);
}
