// What the view shows in place of its rows.

#include "veskfilelistview.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>
#include <brulite/vuiopt.h>

#include <QMovie>
#include <QPainter>
#include <QScrollBar>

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

// So that icon and first line together are centred, if the page is high enough.
QRect iconBoxIn(const QRect &page, const QSize &size)
{
    const int lineHeight = VLiteStyle::dpiScaledInt(LineHeight);
    const int leastTop = VLiteStyle::dpiScaledInt(LeastTop);
    QRect box = vuiopt::calcCenterRect(page, size).translated(0, -lineHeight / 2);
    if (page.height() <= leastTop + size.height() + lineHeight)
        box.moveTop(leastTop);
    return box;
}

} // namespace

void VeskFileListView::setStateType(int type, bool forceUpdate)
{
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
    m_loadingPageShown = false;
    if (loading)
        m_loadingTimer.start();
    else
        m_loadingTimer.stop();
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
    if (model()->rowCount() > 0)
        m_stateType = RowsState;
    VeskListView::rowsInserted(parent, start, end);
}

void VeskFileListView::onShowLoadingStatus()
{
    m_loadingPageShown = !showsRows();
    viewport()->update();
}

void VeskFileListView::slot_localSearchIniting()
{
    m_searchEngineInitialising = true;
}

void VeskFileListView::slot_localSearchResult()
{
    m_searchEngineInitialising = false;
}

void VeskFileListView::paintEvent(QPaintEvent *event)
{
    const Page page = currentPage();
    runLoadingAnimation(page.animated);
    if (showsRows())
        VeskListView::paintEvent(event);
    else
        paintPage(page);
}

void VeskFileListView::hideEvent(QHideEvent *event)
{
    runLoadingAnimation(false);
    VeskListView::hideEvent(event);
}

VeskFileListView::Page VeskFileListView::currentPage() const
{
    if (m_loading) {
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

    switch (m_stateType) {
    case EmptyFolderState:
        return {"esk_list_empty", {tr("Current page data is empty")}};
    case EmptyRecentState:
        return {"esk_no_record",
                {tr("There is no record of the most recent opening"),
                 tr("The recently opened or modified document will be displayed here")}};
    case NoResultState:
        return {"esk_list_empty",
                {tr("Sorry, no results matching \"%1\" were found. Please adjust the keyword and "
                    "search again.")
                     .arg(m_searchKeyword)}};
    case DefaultEmptyState:
        return {"esk_list_loading", {tr("loading...")}};
    default:
        return {};
    }
}

void VeskFileListView::paintPage(const Page &page)
{
    if (page.texts.isEmpty())
        return;

    QPainter painter(viewport());
    const QRect area = viewport()->rect();
    QRect textRect = area;
    int alignment = Qt::AlignCenter;
    if (const QIcon icon = VDrawHelper::loadIcon(page.iconName); !icon.isNull()) {
        const QRect box =
            iconBoxIn(area, VLiteStyle::dpiScaledSize(page.animated ? AnimationBox : IconBox));
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (page.animated)
            painter.drawPixmap(box, m_loadingAnimation->currentPixmap());
        else
            icon.paint(&painter, box);
        textRect.setTop(box.bottom() + VLiteStyle::dpiScaledInt(IconTextGap));
        alignment = Qt::AlignHCenter | Qt::AlignTop;
    }

    painter.setFont(VDrawHelper::getFontFromTheme(ThemeClass, VDrawHelper::Prop_Text));
    painter.setPen(VDrawHelper::getColorFromTheme(ThemeClass, "text-disable", Qt::lightGray));
    // A text that is too long for its line, as with a long keyword, wraps.
    const int leading = VLiteStyle::dpiScaledInt(LineHeight) - painter.fontMetrics().height();
    textRect.adjust(0, leading / 2, 0, 0);
    for (const QString &text : page.texts) {
        QRect drawn;
        painter.drawText(textRect, alignment | Qt::TextWordWrap, text, &drawn);
        textRect.setTop(drawn.bottom() + 1 + leading);
    }
}

void VeskFileListView::runLoadingAnimation(bool run)
{
    if (run && !m_loadingAnimation) {
        m_loadingAnimation = new QMovie(":/icons_svg/white_loading.gif", {}, this);
        connect(m_loadingAnimation, &QMovie::frameChanged, viewport(),
                qOverload<>(&QWidget::update));
    }
    if (run)
        m_loadingAnimation->start();
    else if (m_loadingAnimation)
        m_loadingAnimation->stop();
}
