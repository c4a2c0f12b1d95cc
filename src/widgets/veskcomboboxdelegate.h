#pragma once

#include <QStyledItemDelegate>

// Paints the rows of a combo box's list and of its completer's: an elided text on a rounded plate,
// with the whole text as a tool tip.
class VeskComboBoxDelegate final : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit VeskComboBoxDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;
};
