// What the view shows in place of its rows.

#include "veskfilelistview.h"
#include "widgets/dpiscaling.h"

#include "pagelayout.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QMovie>
#include <QPainter>
#include <QScrollBar>

// A page without texts means that nothing is painted in place of the rows. The texts are
// paragraphs from top to bottom, matched by position with the lines of the layout.
struct VeskFileListView::Page
{
    QString iconName;
    QStringList texts;
    bool animated = false; // the loading animation stands for the icon
};

namespace {

const QString ThemeClass = QStringLiteral("VeskFileListView");

// Design values.
constexpr int LineHeight = 22;
constexpr int LeastTop = 30;
constexpr int IconTextGap = 8;
constexpr QSize IconBox(80, 80);
constexpr QSize AnimationBox(80, 88);
constexpr QMargins FocusRingMargins(12, 8, 12, 8);
constexpr int FocusRingRadius = 4;
constexpr QSize SignIconSize(16, 16);
constexpr int SignPadding = 6;
constexpr int SignMargin = 8;

} // namespace

void VeskFileListView::setStateType(int type, bool forceUpdate)
{
    // Setting the same type again emits no signal and leaves the scroll position alone;
    // forceUpdate only adds a repaint.
    if (type == m_stateType) {
        if (forceUpdate)
            viewport()->update();
        return;
    }

    m_stateType = type;
    if (type == RowsState) {
        QScrollBar *bar = verticalScrollBar();
        const bool wasAtTop = bar->value() == 0;
        bar->setValue(0);
        // With a maximum of 0 the rows do not fill the view, so the user has nothing to scroll and
        // could never ask for more that way. The request is therefore made here.
        if (wasAtTop && bar->maximum() == 0)
            requestContentExtension();
    }
    viewport()->update();
    emit stateTypeChanged(type);
}

void VeskFileListView::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    // Each load begins with a blank view: currentPage gives an empty page until
    // onShowLoadingStatus sets this flag, so a short load does not flash a loading page.
    m_loadingPageShown = false;
    if (loading)
        m_loadingTimer.start();
    else
        m_loadingTimer.stop();
    viewport()->update();
}

void VeskFileListView::setListingGoesOn(bool goesOn)
{
    if (goesOn == m_listingGoesOn)
        return;
    m_listingGoesOn = goesOn;
    viewport()->update();
}

void VeskFileListView::setSearchMode(bool searching, const QString &keyword)
{
    m_searchMode = searching;
    m_searchKeyword = keyword;
    viewport()->update();
}

QStringList VeskFileListView::pageTexts() const
{
    return currentPage().texts;
}

void VeskFileListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    // Sets the state directly, ahead of the list's own handling, so new rows replace an empty or
    // failed page without a scroll to the top and without stateTypeChanged.
    if (model()->rowCount() > 0)
        m_stateType = RowsState;
    VeskListView::rowsInserted(parent, start, end);
}

void VeskFileListView::onShowLoadingStatus()
{
    // If rows are showing by now, the loading page stays off for this load.
    m_loadingPageShown = !showsRows();
    viewport()->update();
}

void VeskFileListView::slot_localSearchIniting()
{
    // Only affects the wording: currentPage reads the flag when a local search is loading.
    m_searchEngineInitialising = true;
}

void VeskFileListView::slot_localSearchResult()
{
    m_searchEngineInitialising = false;
}

void VeskFileListView::paintEvent(QPaintEvent *event)
{
    m_paintedSinceStep = true;
    const Page page = currentPage();
    // Must come before paintPage, which draws from the movie that this creates. Each paint settles
    // whether the animation runs, so moving on to a page that is not animated also stops it.
    runLoadingAnimation(page.animated);
    if (!showsRows()) {
        paintPage(page);
        return;
    }
    VeskListView::paintEvent(event);
    if (m_listingGoesOn)
        paintListingSign();
}

// A small label at the foot of the rows, over them.
void VeskFileListView::paintListingSign()
{
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(VDrawHelper::getFontFromTheme(ThemeClass, VDrawHelper::Prop_Text));
    const QString text = tr("Now Loading");
    const QSize iconSize = VLiteStyle::dpiScaledSize(SignIconSize);
    const int padding = dpiScaledInt(SignPadding);
    const int textWidth = painter.fontMetrics().horizontalAdvance(text);
    // At 100 % and with a font no higher than the icon, this is 16 + 2 * 6 = 28.
    const int height = std::max(iconSize.height(), painter.fontMetrics().height()) + 2 * padding;
    // Three paddings in all: before the icon, between icon and text, and after the text. A text 60
    // wide gives 16 + 6 + 60 + 12 = 94.
    QRect sign(0, 0, iconSize.width() + padding + textWidth + 2 * padding, height);
    sign.moveCenter(viewport()->rect().center());
    // moveCenter sets both directions, so the bottom has to be moved after it.
    sign.moveBottom(viewport()->rect().bottom() - dpiScaledInt(SignMargin));

    painter.setPen(palette().color(QPalette::Mid));
    painter.setBrush(palette().color(QPalette::Base));
    painter.drawRoundedRect(sign, height / 2.0, height / 2.0);
    // The center of a QRect is rounded down for an even height, which the 1 makes up for: in a
    // sign 28 high the center is 13 below the top, and 13 - 8 + 1 leaves 6 above and below the
    // icon.
    const QRect icon(sign.left() + padding, sign.center().y() - iconSize.height() / 2 + 1,
                     iconSize.width(), iconSize.height());
    VDrawHelper::loadIcon("esk_list_loading").paint(&painter, icon);
    painter.setPen(VDrawHelper::getColorFromTheme(ThemeClass, "text-disable", Qt::lightGray));
    // The left edge moves in past the icon and one more padding. With the icon 6 in and 16 wide,
    // its last pixel is at 21, so the text starts at 27.
    painter.drawText(sign.adjusted(icon.right() + padding - sign.left(), 0, -padding, 0),
                     Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, text);
}

void VeskFileListView::hideEvent(QHideEvent *event)
{
    // A hidden view gets no paint events, so paintEvent could not stop the movie. The first paint
    // after showing starts it again if the page calls for it.
    runLoadingAnimation(false);
    VeskListView::hideEvent(event);
}

// Loading comes before all else, then a listing that still goes on without rows to show, and only
// then the state. A folder is thus not called empty before its listing has ended.
VeskFileListView::Page VeskFileListView::currentPage() const
{
    if (m_loading) {
        // Still too early for a loading page, so the view stays blank.
        if (!m_loadingPageShown)
            return {};
        if (!m_searchMode)
            return {"esk_list_loading", {tr("Now Loading")}};
        return {"list_loading",
                {m_localSearch && m_searchEngineInitialising
                     ? tr("We need some time to prepare for first search")
                     : tr("Now searching")},
                true};
    }

    // No row that has come so far passes the filters.
    if (m_listingGoesOn && m_stateType != RowsState)
        return {"esk_list_loading", {tr("Now Loading")}};
    switch (m_stateType) {
    case EmptyFolderState:
        return {"esk_list_empty", {tr("Current page data is empty")}};
    case LoadFailedState:
        return {"esk_list_empty", {tr("Failed to load the folder, please try again.")}};
    case EmptyRecentState:
        return {"esk_no_record",
                {tr("There is no record of the most recent opening"),
                 tr("The recently opened or modified document will be displayed here")}};
    case RecentFailedState:
        return {"esk_no_record", {tr("The recent list could not be loaded, please try again.")}};
    case RecentUnavailableState:
        return {"esk_no_record", {tr("The recent list is not available.")}};
    case SearchFailedState:
        return {"esk_list_empty", {tr("The search failed, please try again.")}};
    case SearchUnavailableState:
        return {"esk_list_empty", {tr("The search of this computer is not available.")}};
    case NoResultState:
        return {"esk_list_empty",
                {tr("Sorry, no results matching \"%1\" were found. Please adjust the keyword and "
                    "search again.")
                     .arg(m_searchKeyword)}};
    case DefaultEmptyState:
        return {"esk_list_loading", {tr("loading...")}};
    // Also reached when the view has rows to show, as these need no page.
    default:
        return {};
    }
}

void VeskFileListView::paintPage(const Page &page)
{
    // Leaves the viewport blank, for instance in the first moments of a load.
    if (page.texts.isEmpty())
        return;

    QPainter painter(viewport());
    painter.setFont(VDrawHelper::getFontFromTheme(ThemeClass, VDrawHelper::Prop_Text));
    const QIcon icon = VDrawHelper::loadIcon(page.iconName);
    PageMetrics metrics{
        {}, dpiScaledInt(LineHeight), dpiScaledInt(LeastTop), dpiScaledInt(IconTextGap)};
    // If the icon cannot be loaded, its size stays empty and the layout gets only the texts to
    // place.
    if (!icon.isNull())
        metrics.iconSize = VLiteStyle::dpiScaledSize(page.animated ? AnimationBox : IconBox);
    const PageLayout layout =
        layOutPage(viewport()->rect(), page.texts, painter.fontMetrics(), metrics);

    if (!layout.icon.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (page.animated)
            painter.drawPixmap(layout.icon, m_loadingAnimation->currentPixmap());
        else
            icon.paint(&painter, layout.icon);
    }
    painter.setPen(VDrawHelper::getColorFromTheme(ThemeClass, "text-disable", Qt::lightGray));
    // Gathers what is really painted, starting with the icon. drawText reports the bounds of each
    // text in line, and the focus ring goes around the whole.
    QRect drawn = layout.icon;
    for (int i = 0; i < layout.lines.size(); ++i) {
        QRect line;
        painter.drawText(layout.lines[i], PageLineFlags, page.texts[i], &line);
        drawn |= line;
    }

    // Without rows, the page itself shows that the keyboard is on the list.
    if (hasFocus() && window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
        // The ring is cut to the viewport, so that in a small view its edge still shows.
        VDrawHelper::drawBorder(
            &painter, (drawn + VLiteStyle::dpiScaledMargins(FocusRingMargins)) & viewport()->rect(),
            ThemeClass, nullptr, VDrawHelper::AllCorners, dpiScaledInt(FocusRingRadius), -1.0,
            QStringLiteral("focus-ring"));
    }
}

void VeskFileListView::runLoadingAnimation(bool run)
{
    // Created on first use and kept for later loads. Each new frame asks for a repaint, and that
    // repaint draws the current frame.
    if (run && !m_loadingAnimation) {
        m_loadingAnimation = new QMovie(":/icons_svg/white_loading.gif", {}, this);
        connect(m_loadingAnimation, &QMovie::frameChanged, viewport(),
                qOverload<>(&QWidget::update));
    }
    // Called on every paint of an animated page; starting a movie that already runs changes
    // nothing.
    if (run)
        m_loadingAnimation->start();
    else if (m_loadingAnimation)
        m_loadingAnimation->stop();
}
