/*
 * Measures and draws the rows of the location list and shows their tips. A grouped row without a
 * name is a separator and one with a name is a title; sizeHint() and drawItem() make the same
 * test, so height and content agree. For the other rows calcItemRects() divides the space, and
 * drawing, tips and the bubble all use its result. calcBadge() then decides whether the reminder
 * count fits beside the name. A forbidden row loses its state in initStyleOption(), which makes
 * the drawing methods treat it as disabled.
 */
#include "vesklocationlistdelegate.h"

#include "cloud/cloudaccount.h"
#include "navigation/locationrules.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/itemtexts.h"
#include "widgets/dpiscaling.h"
#include "widgets/namemarks.h"
#include "widgets/veskcustomtooltips.h"

#include <brulite/perfproxy.h>
#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>

#include <QAbstractItemView>
#include <QPainter>
#include <QToolTip>

using namespace VeskFileListUtil;
using VDrawHelper::Prop_Text;
using VDrawHelper::Prop_Title;

namespace {

// Lengths are those at 100 % and have to be scaled before use. The three Max values are counts and
// are used as they are.
constexpr int SeparatorHeight = 13;
constexpr int TitleHeight = 22;
constexpr int EntryHeight = 36;
constexpr int IconTextGap = 8;
constexpr int BadgeHeight = 14;
constexpr int BadgeGap = 2;
constexpr int NumberInset = 4;
constexpr int MaxPillCount = 99;
constexpr int MaxNumberCount = 9999;
constexpr int BubbleGap = 6;
constexpr int MaxTipLines = 3;
// The width of a pill for a count of one, two and three digits.
constexpr int OneDigitPillWidth = 14;
constexpr int TwoDigitPillWidth = 20;
constexpr int ThreeDigitPillWidth = 27;
constexpr int EntryWidth = 10; // the view stretches it
// The background ends 15 short of the right edge. The content margins come on top of that, so an
// entry's icon starts at 12, its name at 12 + 16 + 8 = 36, and the text ends 15 + 12 = 27 before
// the edge.
constexpr QMargins BackgroundMargins{0, 0, 15, 0};
constexpr QMargins ContentMargins{12, 0, 12, 0};
constexpr int IconSize = 16;
// Of the separator's height of 13, the 6 above and the 6 below leave 1 for the line.
constexpr QMargins SeparatorMargins{6, 6, 21, 6};
constexpr int DefaultDotRadius = 3;

int scaled(int length)
{
    return dpiScaledInt(length);
}

QString nameOf(const QModelIndex &index)
{
    // Used to measure and to test for a name; drawName() paints the marked form of the same text.
    return shownName(index.data(DisplayNameRole).toString());
}

QString nameColorKey(QStyle::State state)
{
    // The order matters: disabled comes before selected, and selected before hover, so a selected
    // row keeps its colour under the pointer.
    if (!(state & QStyle::State_Enabled))
        return QStringLiteral("text-name-disable");
    if (state & QStyle::State_Selected)
        return QStringLiteral("text-name-selected");
    return state & QStyle::State_MouseOver ? QStringLiteral("text-name-hover")
                                           : QStringLiteral("text-name");
}

QString countText(int count, int limit)
{
    // With the limit 99, a count of 99 gives "99" and 100 gives "99+".
    return count > limit ? QString::number(limit) + '+' : QString::number(count);
}

int pillWidth(int count)
{
    // Goes by the count and not by its text: 5 takes 14, 42 takes 20, and 100 takes 27, which has
    // to hold "99+".
    if (count < 10)
        return scaled(OneDigitPillWidth);
    return scaled(count < 100 ? TwoDigitPillWidth : ThreeDigitPillWidth);
}

} // namespace

VeskLocationListDelegate::VeskLocationListDelegate(QObject *parent)
    : VeskAbstractFileModeDelegate(parent)
{}

void VeskLocationListDelegate::addSpecialIdentifier(const QString &identifier)
{
    if (!m_specialIdentifiers.contains(identifier))
        m_specialIdentifiers.append(identifier);
}

bool VeskLocationListDelegate::isForbidden(const QModelIndex &index)
{
    // Applies to a local row, in a dialog that saves, while the account's flag forbids it. Opening
    // from the same row stays possible.
    return fileDialogType() == SaveDialog && (index.data(KindRole).toInt() & LocalMask)
           && companyDocNoLandFlag();
}

QSize VeskLocationListDelegate::sizeHint(const QStyleOptionViewItem &,
                                         const QModelIndex &index) const
{
    int height = EntryHeight;
    if (index.data(IsGroupedRole).toBool())
        height = nameOf(index).isEmpty() ? SeparatorHeight : TitleHeight;
    return VLiteStyle::dpiScaledSize(EntryWidth, height);
}

VeskLocationListDelegate::ItemRects
VeskLocationListDelegate::calcItemRects(const QRect &rect, const QModelIndex &index) const
{
    const QRect content = contentRect(rect);
    ItemRects rects;
    rects.icon = vuiopt::calcSubRect(content, iconSize(), Qt::AlignLeft);
    rects.text = content.adjusted(iconSize().width() + scaled(IconTextGap), 0, 0, 0);
    // Such a row keeps a strip as wide as the icon free at its right end. Name and badge are both
    // placed inside rects.text, so neither can reach into it.
    if (index.data(LocationEntryFlagRole).toBool() && !isFixedEntry(index))
        rects.text.adjust(0, 0, -iconSize().width(), 0);
    return rects;
}

// An entry has no parts to click, and is never renamed.
bool VeskLocationListDelegate::editorEvent(QEvent *, QAbstractItemModel *,
                                           const QStyleOptionViewItem &, const QModelIndex &)
{
    return false;
}

void VeskLocationListDelegate::initStyleOption(QStyleOptionViewItem *option,
                                               const QModelIndex &index) const
{
    VeskAbstractFileModeDelegate::initStyleOption(option, index);
    // Has to follow the base class, which fills in the state. Clearing it removes selection and
    // hover together with the enabled flag.
    if (isForbidden(index))
        option->state = QStyle::State_None;
}

QMargins VeskLocationListDelegate::backgroundMargins() const
{
    return VLiteStyle::dpiScaledMargins(BackgroundMargins);
}

QMargins VeskLocationListDelegate::contentMargins() const
{
    return VLiteStyle::dpiScaledMargins(ContentMargins);
}

QSize VeskLocationListDelegate::iconSize() const
{
    return VLiteStyle::dpiScaledSize(IconSize, IconSize);
}

bool VeskLocationListDelegate::isFixedEntry(const QModelIndex &index) const
{
    // A row without a group number reads as 0 and so counts as fixed, whatever its identifier.
    return m_specialIdentifiers.contains(index.data(FilePathRole).toString())
           || index.data(GroupRole).toInt() == 0;
}

QRect VeskLocationListDelegate::contentRect(const QRect &rect) const
{
    return rect - backgroundMargins() - contentMargins();
}

VeskLocationListDelegate::Badge
VeskLocationListDelegate::calcBadge(const QStyleOptionViewItem &option, const QRect &textRect) const
{
    const int count = option.index.data(ReminderCountRole).toInt();
    // drawNameAndBadge() takes an invalid rectangle to mean that there is no badge.
    if (count <= 0 || option.index.data(ReminderHiddenRole).toBool())
        return {};

    Badge badge;
    // A silent reminder is a bare number up to 9999; any other is a pill up to 99.
    badge.numeric = option.index.data(ReminderSilentRole).toBool();
    badge.text = countText(count, badge.numeric ? MaxNumberCount : MaxPillCount);
    const QFontMetrics metrics(themeFont(Prop_Text));
    // A bare number is as wide as its text, while a pill has a fixed width for its number of
    // digits.
    QSize size(badge.numeric ? metrics.horizontalAdvance(badge.text) : pillWidth(count),
               scaled(BadgeHeight));
    // A large font stretches the badge. At 100 %, a font height of 16 still leaves a pill at 14;
    // at 17 it becomes 17 high and at least 17 * 3 / 2 = 25 wide, so that it stays longer than
    // high.
    if (metrics.height() > size.height() + scaled(BadgeGap)) {
        size.setHeight(metrics.height());
        if (!badge.numeric)
            size.setWidth(qMax(size.width(), metrics.height() * 3 / 2));
    }
    badge.rect = vuiopt::calcSubRect(textRect, size, Qt::AlignRight)
                     .translated(badge.numeric ? -scaled(NumberInset) : 0, 0);

    // A pill shortens the name; a bare number gives way to it.
    const int room = badge.rect.left() - textRect.left();
    // If the text starts at 36 and the badge at 120, the room is 84. A name 90 wide then makes a
    // bare number disappear, whereas a pill stays and the name is elided. With hardly any room
    // left, a pill is dropped too.
    const int nameWidth =
        QFontMetrics(themeFont(Prop_Title)).horizontalAdvance(nameOf(option.index));
    return room <= scaled(BadgeGap) || (badge.numeric && nameWidth > room) ? Badge() : badge;
}

void VeskLocationListDelegate::drawBackground(QPainter *painter,
                                              const QStyleOptionViewItem &option) const
{
    VDrawHelper::drawBackGround(painter, option.rect - backgroundMargins(), themeClass(), &option);
}

void VeskLocationListDelegate::drawItem(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QModelIndex &index) const
{
    const PerfProxy probe("VeskLocationListDelegate::drawItem");
    // One key names both the font and the colour of a title.
    static const QString titleKey = QStringLiteral("grouptitle");

    if (!index.data(IsGroupedRole).toBool()) {
        const ItemRects rects = calcItemRects(option.rect, index);
        drawItemIcon(painter, option, rects.icon, true);
        drawNameAndBadge(painter, option, rects.text);
    } else if (nameOf(index).isEmpty()) {
        drawSeparator(painter, option.rect);
    } else {
        drawName(painter, option, contentRect(option.rect), titleKey, titleKey);
    }
}

void VeskLocationListDelegate::drawItemIcon(QPainter *painter, const QStyleOptionViewItem &option,
                                            const QRect &rect, bool hoverAware) const
{
    // The base class draws enabled rows. A forbidden row gets here without the enabled flag and
    // has its icon painted in disabled mode.
    if (option.state & QStyle::State_Enabled)
        VeskAbstractFileModeDelegate::drawItemIcon(painter, option, rect, hoverAware);
    else
        option.icon.paint(painter, rect, Qt::AlignCenter, QIcon::Disabled);
}

void VeskLocationListDelegate::drawSeparator(QPainter *painter, const QRect &rect) const
{
    const QRect box = rect - VLiteStyle::dpiScaledMargins(SeparatorMargins);
    painter->fillRect(
        vuiopt::calcVCenterRect(box, scaled(1)),
        VDrawHelper::getColorFromTheme(themeClass(), QStringLiteral("separator"), Qt::lightGray));
}

void VeskLocationListDelegate::drawNameAndBadge(QPainter *painter,
                                                const QStyleOptionViewItem &option,
                                                const QRect &textRect) const
{
    QRect nameRect = textRect;
    // Without a badge the name has the whole text rectangle. With one, it ends a small gap before
    // the badge, and drawName() elides it there.
    if (const Badge badge = calcBadge(option, textRect); badge.rect.isValid()) {
        nameRect.setRight(badge.rect.left() - scaled(BadgeGap));
        drawBadge(painter, option.index, badge);
    }
    drawName(painter, option, nameRect, Prop_Title, nameColorKey(option.state));
}

void VeskLocationListDelegate::drawBadge(QPainter *painter, const QModelIndex &index,
                                         const Badge &badge) const
{
    const auto color = [this](const char *key, const QColor &fallback) {
        return VDrawHelper::getColorFromTheme(themeClass(), QLatin1String(key), fallback);
    };
    // The view paints its rows with one painter, so the font, pen, brush and render hint set here
    // must not reach the next row.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setFont(themeFont(Prop_Text));
    // The transfer row shows a dot in place of its count. The dot sits in the middle of the
    // badge's rectangle, so the count still decides whether it appears and how much room the name
    // loses.
    if (index.data(ItemKeyRole).toString() == transferVirtualId()) {
        const qreal radius = scaled(
            VDrawHelper::getHintFromTheme(themeClass(), "radius-red-point", DefaultDotRadius));
        painter->setPen(Qt::NoPen);
        painter->setBrush(color("red-point", QColor("#EC6863")));
        painter->drawEllipse(QRectF(badge.rect).center(), radius, radius);
    } else if (badge.numeric) {
        painter->setPen(color("reminder-text-silent", Qt::lightGray));
        painter->drawText(badge.rect, Qt::AlignRight | Qt::AlignVCenter, badge.text);
    } else {
        // A radius of half the height makes both ends of the pill round.
        painter->fillPath(VDrawHelper::getBoundPath(badge.rect, badge.rect.height() / 2.0),
                          color("reminder-highlight", Qt::lightGray));
        painter->setPen(color("reminder-text-highlight", Qt::white));
        painter->drawText(badge.rect, Qt::AlignCenter, badge.text);
    }
    painter->restore();
}

void VeskLocationListDelegate::drawName(QPainter *painter, const QStyleOptionViewItem &option,
                                        const QRect &rect, const QString &fontKey,
                                        const QString &colorKey) const
{
    // Works on a copy of the option, so the caller's font and alignment stay as they were. Entries
    // pass Prop_Title as the font key, the font in which calcBadge() and the tips measure the
    // name.
    QStyleOptionViewItem name = withThemeFont(option, fontKey);
    name.textElideMode = Qt::ElideRight;
    name.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    drawElidedText(painter, name, markedName(option.index.data(DisplayNameRole).toString()), rect,
                   VDrawHelper::getColorFromTheme(themeClass(), colorKey));
}

bool VeskLocationListDelegate::showToolTip(QAbstractItemView *view,
                                           const QStyleOptionViewItem &option,
                                           const QModelIndex &index)
{
    if (!view)
        return false;
    // Comes before the ordinary tip, so a forbidden row explains itself and does not show its
    // location.
    if (isForbidden(index)) {
        showForbiddenBubble(view, option.rect, index);
        return true;
    }
    // Separators and titles have no tip. An empty text also hides a tip still standing from
    // another row, and a system dialog's virtual path is treated like an empty text.
    const QString tip =
        index.data(IsGroupedRole).toBool() ? QString() : toolTipText(option.rect, index);
    if (tip.isEmpty() || isSysDialogVirtualPath(tip))
        QToolTip::hideText();
    else
        QToolTip::showText(QCursor::pos(), plainToolTip(tip), view, option.rect);
    return true;
}

void VeskLocationListDelegate::showForbiddenBubble(QAbstractItemView *view, const QRect &rect,
                                                   const QModelIndex &index) const
{
    const QRect text = calcItemRects(rect, index).text;
    const int nameWidth = QFontMetrics(themeFont(Prop_Title)).horizontalAdvance(nameOf(index));
    // Points just behind the name, but never beyond the text's right end. With the text from 36 to
    // 200, a name of 80 puts it at 36 + 80 + 6 = 122, and a name of 190 at 200.
    const QPoint anchor(qMin(text.left() + nameWidth + scaled(BubbleGap), text.right()),
                        text.center().y());
    // There may be no instance; then nothing is shown, though showToolTip() still returns true.
    if (VeskCustomToolTips *bubble = VeskCustomToolTips::instance()) {
        bubble->showText(view->mapToGlobal(anchor),
                         tr("company administrator has disabled save files to local"),
                         VDrawHelper::loadIcon("esk_custom_warning"));
    }
}

// Whatever of the name and the location the row has no room for.
QString VeskLocationListDelegate::toolTipText(const QRect &rect, const QModelIndex &index) const
{
    // Measured in the font of the name, so that every shortened name gets a tip.
    const QFontMetrics metrics(themeFont(Prop_Title));
    const int room = calcItemRects(rect, index).text.width();
    const auto fits = [&](const QString &text) { return metrics.horizontalAdvance(text) <= room; };

    const QString name = nameOf(index);
    const QString location = locationTipText(index);
    // Without a location the tip is the name alone, broken into at most three lines as wide as the
    // row, and only if the name does not fit.
    if (location.isEmpty())
        return fits(name) ? QString() : elideToLines(metrics, name, rect.width(), MaxTipLines);

    // Beside a location, lines may be three times as wide as the row: for a row of 200, the name
    // gets one line of up to 600 and the location up to three such lines.
    const int width = MaxTipLines * rect.width();
    QStringList lines;
    // Takes the file name, which for some rows differs from the name on display: a company shown
    // as teams gives its own name here.
    if (!fits(name))
        lines << metrics.elidedText(shownName(index.data(FileNameRole).toString()), Qt::ElideRight,
                                    width);
    // The location of a fixed entry is left out even when it is too long.
    if (!fits(location) && !isFixedEntry(index))
        lines << elideToLines(metrics, location, width, MaxTipLines);
    // If both parts fit, the list is empty and so is the result, which hides the tip.
    return lines.join('\n');
}

QString VeskLocationListDelegate::locationTipText(const QModelIndex &index)
{
    QString text = itemLocationText(index);
    if (!(index.data(KindRole).toInt() & CloudMask))
        return text;
    // Otherwise the separator would remain at the end of the shortened text.
    if (text.endsWith(displayPathSeparator()))
        text.chop(1);

    // The first root that matches wins, so the root of all shares is tried after the three more
    // specific ones.
    const std::pair<QString, QString> shortNames[] = {
        {sharesToMeDisplayPath(), tr("ShareToMe")},
        {myCloudSharesToMeDisplayPath(), tr("ShareToMe")},
        {sharesFromMeDisplayPath(), tr("ShareFromMe")},
        {allSharesDisplayPath(), tr("ShareItems")},
    };
    for (const auto &[root, shortName] : shortNames) {
        // The rest keeps its leading separator: a folder x below the root becomes the short name,
        // a separator and x. The root itself becomes just the short name.
        if (isWithinCloudPath(text, root))
            return shortName + text.mid(root.size());
    }
    // The one added removes the separator too, so the tip begins with the company's name. If the
    // text is nothing but the word for the companies, it becomes empty.
    if (isWithinCloudPath(text, cloudCompanyName()))
        text.remove(0, cloudCompanyName().size() + 1);
    return isCompanyAccount() ? teamCompanyDisplayPath(text) : text;
}
