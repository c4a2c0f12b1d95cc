#include "veskcomboboxview.h"

#include "dpiscaling.h"
#include "veskcomboboxdelegate.h"
#include "veskscrollbarstyle.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

namespace {

constexpr int ScrollBarThickness = 4;
constexpr int RowSpacing = 2;
// The overlay bar stands this far into the popup's border.
constexpr int ScrollBarOffset = -2;
// Rows laid out in one turn of the event loop. A completer's list may hold every name of a large
// folder, and Qt visits each row of it whenever the list is shown or restyled.
constexpr int RowsInOneStep = 100'000;

} // namespace

VeskComboPopupList::VeskComboPopupList(const QString &backgroundClass, QWidget *parent)
    : VeskListView(parent)
    , m_backgroundClass(backgroundClass)
{
    setSpacing(dpiScaledInt(RowSpacing));
    setUniformItemSizes(true);
    setLayoutMode(Batched);
    setBatchSize(RowsInOneStep);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMouseTracking(true);
    viewport()->setAttribute(Qt::WA_Hover);

    // The overlay takes the native bar's style at the moment it is switched on.
    auto *barStyle = new VeskScrollBarStyle(nullptr, ScrollBarThickness);
    barStyle->setParent(this);
    barStyle->setTransparentBackground();
    verticalScrollBar()->setStyle(barStyle);
    setOverlayScrollBar(true, dpiScaledInt(ScrollBarOffset), true);
}

void VeskComboPopupList::paintEvent(QPaintEvent *event)
{
    QPainter(viewport())
        .fillRect(viewport()->rect(),
                  VDrawHelper::getColorFromTheme(m_backgroundClass, VDrawHelper::Prop_Background,
                                                 Qt::white));
    VeskListView::paintEvent(event);
}

void VeskComboPopupList::resizeEvent(QResizeEvent *event)
{
    // Rows keep the width of their last layout, which may date from before the list was placed.
    if (event->size().width() != event->oldSize().width())
        scheduleDelayedItemsLayout();
    VeskListView::resizeEvent(event);
}

VeskComboBoxView::VeskComboBoxView(QWidget *parent)
    : VeskComboPopupList(staticMetaObject.className(), parent)
{
    setProperty("qtspyName", "qs_pn_VeskComboBoxView");
    viewport()->setProperty("qtspyName", "qs_pn_VeskViewPort");
    setViewportMargins(VLiteStyle::dpiScaledMargins(1, 1, 1, 1));
    setItemDelegate(new VeskComboBoxDelegate(this));
}

bool VeskComboBoxView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || watched != parent())
        return VeskListView::eventFilter(watched, event);

    QStyleOption option;
    option.initFrom(parentWidget());
    QPainter painter(parentWidget());
    VDrawHelper::drawBackGround(&painter, option.rect, metaObject()->className(), &option);
    return true;
}

VeskComboBoxCompleterView::VeskComboBoxCompleterView(QWidget *parent)
    : VeskComboPopupList(VeskComboBoxDelegate::staticMetaObject.className(), parent)
{
    setEditTriggers(NoEditTriggers);
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);

    // A plain box is drawn in the window-text colour.
    setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette colors = palette();
    colors.setColor(QPalette::WindowText,
                    VDrawHelper::getColorFromTheme(VeskComboBoxView::staticMetaObject.className(),
                                                   VDrawHelper::Prop_Border));
    setPalette(colors);
}

int VeskComboBoxCompleterView::sizeHintForRow(int row) const
{
    // QCompleter sizes its popup by this, and knows nothing of the spacing.
    const int height = VeskListView::sizeHintForRow(row);
    return height < 0 ? height : height + 2 * spacing();
}
