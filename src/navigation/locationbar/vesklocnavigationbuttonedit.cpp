/*
 * Shows a path as a row of level buttons, each followed by an arrow. buildNavItems() splits the
 * path into m_items, outermost level first; organizeNavButtons() then measures how many of the
 * deepest levels fit and hands them to buttons that are made on demand and reused, so a resize
 * repeats only this second step. The first m_hiddenCount items are left to the overflow menu.
 * Choosing a level in the row or the menu ends in requestNavigation(), while a click on the space
 * behind them asks for the path editor.
 */
#include "vesklocnavigationbuttonedit.h"

#include "locationbarbuttons.h"
#include "veskfilelist/locationidentifiers.h"
#include "widgets/dpiscaling.h"
#include "widgets/menumarks.h"
#include "widgets/veskmenu.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>

namespace {

constexpr int MaxMenuTextWidth = 480;
// Sizes at 100 %.
constexpr QMargins ChainMargins{8, 3, 4, 3};
constexpr int PreferredWidth = 50;   // the bar gives it the rest
constexpr int ChainSlack = 2;        // kept free beside the levels
constexpr qreal MenuTextOutdent = 5; // the overflow menu's texts stand further left
constexpr int BorderRadius = 3;      // of the border's corners

// The local root becomes the empty path. With an id the path stays as given; without one,
// "/home/docs/" loses its last slash, and the size test keeps a single character from being cut to
// nothing.
QString normalizedPath(const QString &path, const QString &id)
{
    if (path == LocationIdentifier::LocalRootDir)
        return {};
    const bool trailingSlash = id.isEmpty() && path.size() > 1 && path.endsWith('/');
    return trailingSlash ? path.chopped(1) : path;
}

} // namespace

VeskLocNavigationButtonEdit::VeskLocNavigationButtonEdit(QWidget *parent)
    : QWidget(parent)
    , m_overflowButton(new VeskLocToolButton(this))
    , m_tailButton(new VeskLocSpaceButton(this))
    , m_chain(new QHBoxLayout)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Preferred);
    setAttribute(Qt::WA_Hover);

    // The margins above and below keep the plate of a hovered level off the border.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(ChainMargins));
    layout->setSpacing(0);
    layout->addWidget(m_overflowButton);
    layout->addLayout(m_chain);
    layout->addWidget(m_tailButton);
    m_overflowButton->hide();

    connect(m_overflowButton, &QAbstractButton::clicked, this,
            &VeskLocNavigationButtonEdit::onShowExtendNavItems);
    connect(m_tailButton, &QAbstractButton::clicked, this,
            &VeskLocNavigationButtonEdit::sigFullEditRequested);
}

void VeskLocNavigationButtonEdit::buildNavItems(const QString &path, const QString &id)
{
    m_currentPath = normalizedPath(path, id);
    m_items = navItemsOf(m_currentPath, id, m_pathPrefix);
    organizeNavButtons();
}

QSize VeskLocNavigationButtonEdit::sizeHint() const
{
    // The width does not grow with the path; the height is what the layout asks for.
    return {dpiScaledInt(PreferredWidth), QWidget::sizeHint().height()};
}

void VeskLocNavigationButtonEdit::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QStyleOption option;
    option.initFrom(this);
    VDrawHelper::drawBorder(&painter, rect(), metaObject()->className(), &option,
                            VDrawHelper::AllCorners, BorderRadius, -1.0, VDrawHelper::Prop_Border,
                            {}, 0, QColor());
}

void VeskLocNavigationButtonEdit::resizeEvent(QResizeEvent *)
{
    organizeNavButtons();
}

void VeskLocNavigationButtonEdit::organizeNavButtons()
{
    const int width = availableWidth();
    const int shownCount = fittingLevelCount(width);
    // With seven levels of which three fit, this is 4, and positions 0 to 2 show items 4 to 6.
    m_hiddenCount = m_items.size() - shownCount;

    for (int position = 0; position < shownCount; ++position) {
        const Crumb crumb = crumbAt(position);
        crumb.button->setNavItem(m_items.at(m_hiddenCount + position));
        // A lone level is shown even if it is too wide, so its name is cut to what its arrow
        // leaves. Several levels have been measured to fit as they are.
        if (shownCount == 1)
            crumb.button->elideItemText(width - crumb.arrow->sizeHint().width());
    }
    // Spare crumbs are hidden and kept: the click that led to this rebuild may still be running in
    // one of them.
    for (int position = 0; position < m_crumbs.size(); ++position) {
        m_crumbs.at(position).button->setVisible(position < shownCount);
        m_crumbs.at(position).arrow->setVisible(position < shownCount);
    }
    m_overflowButton->setVisible(m_hiddenCount > 0);
}

int VeskLocNavigationButtonEdit::availableWidth() const
{
    // The overflow button's width is taken off even while it is hidden, so showing it cannot
    // change how many levels fit.
    const QMargins margins = layout()->contentsMargins();
    return width() - dpiScaledInt(ChainSlack) - margins.left() - margins.right()
           - m_overflowButton->sizeHint().width() - m_tailButton->sizeHint().width();
}

// Tries the levels on the first button, from the deepest up.
int VeskLocNavigationButtonEdit::fittingLevelCount(int width)
{
    // For a width of 300 and levels that need 120, 100 and 90 from the deepest up, 180, 80 and
    // then -10 remain, so two fit. If even the deepest is too wide the result is 1; without items
    // it is 0.
    int count = 0;
    for (auto item = m_items.crbegin(); item != m_items.crend(); ++item, ++count) {
        const Crumb probe = crumbAt(0);
        // Overwrites what the first button held, so the caller must set the items again after
        // measuring.
        probe.button->setNavItem(*item);
        width -= probe.button->sizeHint().width() + probe.arrow->sizeHint().width();
        if (width < 0)
            return qMax(count, 1);
    }
    return count;
}

// Makes the crumb if it is the next one to the right.
VeskLocNavigationButtonEdit::Crumb VeskLocNavigationButtonEdit::crumbAt(int position)
{
    if (position < m_crumbs.size())
        return m_crumbs.at(position);

    // The layout appends at the right, so positions must be asked for in rising order, without
    // gaps.
    const Crumb crumb{new VeskLocNavButton(this), new VeskLocConnectorButton(this)};
    m_chain->addWidget(crumb.button);
    m_chain->addWidget(crumb.arrow);
    if (m_crumbs.isEmpty())
        setTabOrder(m_overflowButton, crumb.button);
    else
        setTabOrder(m_crumbs.last().button, crumb.button);
    // The item is read at the click, not now, as the button shows other levels later.
    connect(crumb.button, &QAbstractButton::clicked, this,
            [this, button = crumb.button] { requestNavigation(button->navItem()); });
    m_crumbs.append(crumb);
    return crumb;
}

// Emits copies, because the receiver rebuilds the chain while it still reads the arguments.
void VeskLocNavigationButtonEdit::requestNavigation(const VeskLocNavItem &item)
{
    emit sigNavigationRequested(QString(item.path), QString(item.id));
}

void VeskLocNavigationButtonEdit::onShowExtendNavItems()
{
    if (!m_overflowMenu) {
        m_overflowMenu = new VeskMenu(this);
        m_overflowMenu->setProperty("item-text-offset", -VLiteStyle::dpiScaled(MenuTextOutdent));
        new MenuMarks(m_overflowMenu);
    }
    m_overflowMenu->clear();
    // Begins next to the first level in the row and ends at the outermost: 3, 2, 1, 0 for four
    // hidden levels.
    for (int level = m_hiddenCount - 1; level >= 0; --level) {
        const VeskLocNavItem &item = m_items.at(level);
        // The action holds its own copy of the item, since m_items can be rebuilt while the menu
        // is open.
        QAction *action =
            m_overflowMenu->addAction(QString(), this, [this, item] { requestNavigation(item); });
        MenuMarks::setText(action, markedName(item.name).elided(m_overflowMenu->fontMetrics(),
                                                                Qt::ElideRight,
                                                                dpiScaledInt(MaxMenuTextWidth)));
    }
    m_overflowMenu->popup(mapToGlobal(QPoint(m_overflowButton->x(), height())));
}
