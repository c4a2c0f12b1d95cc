#pragma once

#include "veskabstractfilemodedelegate.h"
#include "widgets/plaintext.h"

// What the cover mode and the icon modes share: a tile with a thumbnail or icon on top, the name
// wrapped below it and a line of colour marks. Every length comes from the view-mode parameters.
class VeskTileModeDelegate : public VeskAbstractFileModeDelegate
{
    Q_OBJECT

public:
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    qreal wheelScrollFactor() const override;
    QMargins visibleAreaMargins() const override;
    QMargins itemAreaMargins() const override { return backgroundMargins(); }
    ItemRects calcItemRects(const QRect &rect, const QModelIndex &index) const override;
    TextRects calcTextRects(const QHeaderView *header, const QRect &textRect,
                            const QModelIndex &index) const override;
    InfoRects calcInfoRects(const QRect &textRect, const QModelIndex &index) const override;
    QRect calcColorMarkRect(const QRect &textRect, const QModelIndex &index) const override;
    TitleStyle titleStyle(const QRect &titleRect) const override;

    // The name as it shows in that many lines of that width, with its marks.
    QVector<MarkedText> wrappedName(const QString &name, int width, int lines) const;

protected:
    using VeskAbstractFileModeDelegate::VeskAbstractFileModeDelegate;

    // Whether a tile grows for its colour marks, or takes their line from the name.
    virtual bool addsLineForColorMarks() const = 0;

    bool showToolTip(QAbstractItemView *view, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;

    QMargins backgroundMargins() const final { return viewModeParams().margins2; }
    QMargins contentMargins() const final { return viewModeParams().margins1; }
    QMargins groupTitleMargins() const final { return viewModeParams().margins3; }
    QSize iconSize() const final { return viewModeParams().iconSize; }

    void drawBackground(QPainter *painter, const QStyleOptionViewItem &option) const override;
    void drawItem(QPainter *painter, const QStyleOptionViewItem &option,
                  const QModelIndex &index) const override;
    void drawIconOrThumbnail(QPainter *painter, const QStyleOptionViewItem &option,
                             const QRect &iconRect) const override;

private:
    int maxLines() const { return qMin(viewModeParams().spacing1, provider::TileNameLines); }
    int lineHeight() const { return viewModeParams().spacing2; }
    int iconGap() const { return viewModeParams().spacing3; }

    int nameLineCount(const FileInfo &item, int width) const;

    void drawWrappedName(QPainter *painter, const QStyleOptionViewItem &option,
                         const QModelIndex &index, const QRect &rect) const;
    MarkedText toolTipText(const QModelIndex &index) const;

    // The measure that the tiles' names were last counted by.
    struct Measure
    {
        const VeskFileListDrawingProps *props = nullptr;
        int width = -1;
        int mostLines = -1;
        quint8 id = 0;
    };
    mutable Measure m_measure;
};
