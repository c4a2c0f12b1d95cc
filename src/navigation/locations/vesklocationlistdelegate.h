#pragma once

#include "veskfilelist/veskfileview/delegates/veskabstractfilemodedelegate.h"

#include <QStringList>

struct MarkedText;

// Paints the navigation's rows: separators, the title of the pinned folders, and entries with an
// icon, a name and sometimes a badge.
class VeskLocationListDelegate final : public VeskAbstractFileModeDelegate
{
    Q_OBJECT

public:
    explicit VeskLocationListDelegate(QObject *parent = nullptr);

    // Entries with such an identifier are fixed: their tool tips tell no location.
    void addSpecialIdentifier(const QString &identifier);

    // A local entry while saving, when the user's company allows no saving to the local disk.
    static bool isForbidden(const QModelIndex &index);

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QMargins itemAreaMargins() const override { return backgroundMargins(); }
    ItemRects calcItemRects(const QRect &rect, const QModelIndex &index) const override;

protected:
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
    bool showToolTip(QAbstractItemView *view, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    QMargins backgroundMargins() const override;
    QMargins contentMargins() const override;
    QSize iconSize() const override;

    void drawBackground(QPainter *painter, const QStyleOptionViewItem &option) const override;
    void drawItem(QPainter *painter, const QStyleOptionViewItem &option,
                  const QModelIndex &index) const override;
    void drawItemIcon(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                      bool hoverAware) const override;

private:
    struct Badge
    {
        QRect rect; // invalid: there is none
        QString text;
        bool numeric = false; // a bare number in place of a filled pill
    };

    bool isFixedEntry(const QModelIndex &index) const;
    QRect contentRect(const QRect &rect) const;
    Badge calcBadge(const QStyleOptionViewItem &option, const QRect &textRect) const;

    void drawSeparator(QPainter *painter, const QRect &rect) const;
    void drawNameAndBadge(QPainter *painter, const QStyleOptionViewItem &option,
                          const QRect &textRect) const;
    void drawBadge(QPainter *painter, const QModelIndex &index, const Badge &badge) const;
    void drawName(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                  const QString &fontKey, const QString &colorKey) const;

    void showForbiddenBubble(QAbstractItemView *view, const QRect &rect,
                             const QModelIndex &index) const;
    MarkedText toolTipText(const QRect &rect, const QModelIndex &index) const;
    static QString locationTipText(const QModelIndex &index);

    QStringList m_specialIdentifiers;
};
