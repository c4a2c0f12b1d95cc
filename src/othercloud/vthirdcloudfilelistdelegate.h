/*
 * Declares a painter for table cells whose look depends on the index, the style option and one
 * hovered row, which setHoverRow() or onEntered() sets ahead of painting.
 */
#pragma once

#include <QIcon>
#include <QItemDelegate>

#include <array>

// Paints the cells of the other-cloud file table.
class VThirdCloudFileListDelegate final : public QItemDelegate
{
    Q_OBJECT

public:
    // The values index m_icons and the Looks table of the source file, so the order must match
    // there; FolderKind has to stay last, as it sets the size of m_icons.
    enum Kind { OtherKind, DocumentKind, SpreadsheetKind, PresentationKind, PdfKind, FolderKind };
    static constexpr int NoRow = -1;

    explicit VThirdCloudFileListDelegate(QObject *parent = nullptr);

    static Kind fileKind(const QModelIndex &index);
    static QString sizeText(const QModelIndex &index);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    // Only stores the row; the caller has to have the view repainted for it to show.
    void setHoverRow(int row);

public slots:
    void onEntered(const QModelIndex &index);

private:
    static QMargins rowFrame(int column);
    static void drawSelection(QPainter *painter, const QRect &rect, int column);
    static void drawRowFrame(QPainter *painter, const QRect &rect, int column);
    static bool isKeyboardRow(const QStyleOptionViewItem &option, const QModelIndex &index);
    void drawName(QPainter *painter, const QModelIndex &index, const QRect &rect) const;
    static void drawDate(QPainter *painter, const QModelIndex &index, const QRect &rect);
    static void drawType(QPainter *painter, const QModelIndex &index, const QRect &rect);

    std::array<QIcon, FolderKind + 1> m_icons;
    int m_hoverRow = NoRow;
};
