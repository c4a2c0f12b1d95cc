#pragma once

#include "veskabstractfilemodedelegate.h"

// One row an item, in the columns of the header of the VeskFileListView that it paints for: icon
// and name, a text for each middle section, and the pin and "more" buttons in the last.
class VeskDetailModeDelegate final : public VeskAbstractFileModeDelegate
{
    Q_OBJECT

public:
    using VeskAbstractFileModeDelegate::VeskAbstractFileModeDelegate;

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QMargins itemAreaMargins() const override { return backgroundMargins(); }
    ItemRects calcItemRects(const QRect &rect, const QModelIndex &index) const override;
    TextRects calcTextRects(const QHeaderView *header, const QRect &textRect,
                            const QModelIndex &index) const override;
    ButtonRects calcButtonRects(const QRect &cell) const override;
    bool isButtonHit(const QPoint &pos, const QRect &itemRect, const QModelIndex &index,
                     const QStyleOptionViewItem &option) const override;
    TitleStyle titleStyle(const QRect &titleRect) const override;

    // What the column of that role shows for the item.
    static QString cellText(const QModelIndex &index, int role);

protected:
    bool handleMouseRelease(QMouseEvent *event, const QStyleOptionViewItem &option,
                            const QModelIndex &index) override;
    bool showToolTip(QAbstractItemView *view, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    QMargins backgroundMargins() const override;
    QMargins contentMargins() const override;
    QMargins groupTitleMargins() const override;
    QSize iconSize() const override { return smallIconSize(); }
    int itemSpacing() const override;

    void drawBackground(QPainter *painter, const QStyleOptionViewItem &option) const override;
    void drawItem(QPainter *painter, const QStyleOptionViewItem &option,
                  const QModelIndex &index) const override;

private:
    void drawColumnText(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                        int role) const;
    void drawRowButton(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                       const QString &iconName, ItemPart part) const;
    // The button of the row that the position is on, if the item has that button.
    ItemPart buttonAt(const QPoint &pos, const QRect &itemRect, const QModelIndex &index,
                      const QStyleOptionViewItem &option) const;
    void reportNameClickLater(const QModelIndex &index);

    static bool isPinAllowed(const QModelIndex &index);
    static bool isMoreButtonApplicable(const QStyleOptionViewItem &option,
                                       const QModelIndex &index);
    static bool isRenameArmed(const QModelIndex &index);
};
