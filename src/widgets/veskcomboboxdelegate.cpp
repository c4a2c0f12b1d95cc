/*
 * Paints the rows directly from the theme: a plate, then the marked name, elided between two
 * indents. paint() and helpEvent() both start from the edit role of the index, so that the tip
 * belongs to the name in the row. Rows have one fixed height, whatever their text.
 */
#include "veskcomboboxdelegate.h"

#include "dpiscaling.h"
#include "itemtextoption.h"
#include "namemarks.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <vyn/i18n.h>

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

namespace {

const QString ThemeClass = QStringLiteral("VeskComboBoxDelegate");
constexpr int TextIndent = 10; // on either side
constexpr int RowHeight = 32;

QFont paintedFont(const QFont &themeFont)
{
    // Asked once and kept for the life of the process.
    static const bool japanese = vyn::i18n::language(vyn::i18n::LocaleName) == "ja_JP";
    if (!japanese)
        return themeFont;
    // Starts from the application's default font, so nothing of the theme font, not even its size,
    // carries over.
    QFont font;
    font.setFamily(QStringLiteral("Meiryo UI"));
    return font;
}

} // namespace

VeskComboBoxDelegate::VeskComboBoxDelegate(QObject *parent)
    : QStyledItemDelegate(parent)
{
    setProperty("qtspyName", "qs_pn_VeskComboBoxDelegate");
}

void VeskComboBoxDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem row = option;
    initStyleOption(&row, index);

    painter->save();
    painter->setClipRect(row.rect);
    VDrawHelper::drawBackGround(painter, row.rect, ThemeClass, &row);

    // At a scale of 100%, a row 200 pixels wide leaves 180 for the text, from 10 to 190.
    const QRect textRect = row.rect - VLiteStyle::dpiScaledMargins(TextIndent, 0, TextIndent, 0);
    const QFont font = VDrawHelper::getFontFromTheme(ThemeClass, VDrawHelper::Prop_Text);
    const MarkedText text = markedName(index.data(Qt::EditRole).toString());
    painter->setFont(paintedFont(font));
    painter->setPen(VDrawHelper::getColorFromTheme(ThemeClass, VDrawHelper::Prop_Text, Qt::black));
    // The theme font is passed beside the painter's own, since the two differ when paintedFont()
    // has replaced it.
    VeskDraw::drawMarkedText(painter, textRect, text, itemTextOption(row), row.textElideMode, font);
    painter->restore();
}

QSize VeskComboBoxDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &) const
{
    // The width is the one offered by the view, so a long name never widens the list.
    return {option.rect.width(), dpiScaledInt(RowHeight)};
}

bool VeskComboBoxDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                     const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (!index.isValid() || event->type() != QEvent::ToolTip)
        return QStyledItemDelegate::helpEvent(event, view, option, index);

    // Not passed on: the base class would replace the tip by the row's own, which is empty.
    QToolTip::showText(QCursor::pos(),
                       plainToolTip(shownName(index.data(Qt::EditRole).toString())));
    return true;
}
