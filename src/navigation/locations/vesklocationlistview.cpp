#include "vesklocationlistview.h"

#include "veskfilelist/fileitemroles.h"
#include "vesklocationlistdelegate.h"

#include <brulite/vdrawhelper.h>

#include <QMouseEvent>
#include <QPainter>

#include <utility>

VeskLocationListView::VeskLocationListView(QWidget *parent)
    : VeskListView(parent)
{}

void VeskLocationListView::setItemDelegate(VeskLocationListDelegate *delegate)
{
    m_delegate = delegate;
    VeskListView::setItemDelegate(delegate);
}

void VeskLocationListView::mousePressEvent(QMouseEvent *event)
{
    const bool ignored = event->button() != Qt::LeftButton
                         && (m_ignoreRightButtonPress || event->button() != Qt::RightButton);
    if (ignored || !takesClicksAt(event->pos()))
        return;
    const QModelIndex before = currentIndex();
    VeskListView::mousePressEvent(event);
    m_pressMovedHighlight = currentIndex() != before;
}

void VeskLocationListView::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::NoButton)
        VeskListView::mouseMoveEvent(event);
}

void VeskLocationListView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const bool moved = std::exchange(m_pressMovedHighlight, false);
    if (indexAt(event->pos()) == currentIndex() && takesClicksAt(event->pos()))
        VeskListView::mouseReleaseEvent(event);
    else if (moved)
        emit clickAbandoned();
}

void VeskLocationListView::wheelEvent(QWheelEvent *event)
{
    QWheelEvent scaled =
        m_wheelScaler.scaled(*event, m_delegate ? m_delegate->wheelScrollFactor() : 1.0);
    VeskListView::wheelEvent(&scaled);
    event->setAccepted(scaled.isAccepted());
}

void VeskLocationListView::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        break;
    default:
        VeskListView::keyPressEvent(event);
    }
}

void VeskLocationListView::paintEvent(QPaintEvent *event)
{
    {
        QPainter painter(viewport());
        QStyleOption option;
        option.initFrom(this);
        VDrawHelper::drawBackGround(&painter, viewport()->rect(), metaObject()->className(),
                                    &option);
    }
    VeskListView::paintEvent(event);
}

QItemSelectionModel::SelectionFlags
VeskLocationListView::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    if (event && event->type() == QEvent::MouseButtonPress
        && static_cast<const QMouseEvent *>(event)->button() != Qt::LeftButton) {
        return QItemSelectionModel::NoUpdate;
    }
    // Not even Ctrl takes the highlight away.
    const auto command = VeskListView::selectionCommand(index, event);
    return command.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate
                                                           : command;
}

bool VeskLocationListView::takesClicksAt(const QPoint &pos) const
{
    const QModelIndex index = indexAt(pos);
    return !index.data(IsGroupedRole).toBool() && !VeskLocationListDelegate::isForbidden(index);
}
