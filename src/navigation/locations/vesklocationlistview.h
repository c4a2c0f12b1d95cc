#pragma once

#include "veskfilelist/veskfileview/views/wheelscaler.h"
#include "widgets/vesklistview.h"

class VeskLocationListDelegate;

// The list of the navigation column. Its highlight says where the dialog is, so only a left click
// on an entry that may be visited moves it: no key does, and no drag.
class VeskLocationListView final : public VeskListView
{
    Q_OBJECT

public:
    explicit VeskLocationListView(QWidget *parent = nullptr);

    void setIgnoreRightButtonPress(bool ignore) { m_ignoreRightButtonPress = ignore; }
    // Not owned.
    void setItemDelegate(VeskLocationListDelegate *delegate);

    void keyboardSearch(const QString &) override {}

signals:
    // A press has moved the highlight, and the button was released somewhere else.
    void clickAbandoned();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;

private:
    bool takesClicksAt(const QPoint &pos) const;

    VeskLocationListDelegate *m_delegate = nullptr;
    bool m_ignoreRightButtonPress = false;
    bool m_pressMovedHighlight = false;
    WheelScaler m_wheelScaler;
};
