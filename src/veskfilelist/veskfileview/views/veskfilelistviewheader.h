#pragma once

#include <QHeaderView>
#include <QMap>

// The column header of the detail mode. The name takes the room that the other columns leave,
// until the user sets a width. Those are remembered by position, whichever set of columns shows.
class VeskFileListViewHeader final : public QHeaderView
{
    Q_OBJECT

public:
    explicit VeskFileListViewHeader(Qt::Orientation orientation, QWidget *parent = nullptr);

    void setSortEnabled(bool enabled);
    void useNormalColumns();
    // With the folder of each item, for lists that mix folders.
    void usePathColumns();

    // The remembered width, else the default.
    int sectionWidth(int section, int defaultWidth) const;
    // The item-data role that the section shows.
    int sectionRole(int section) const;
    // The part of a row that lies under the section, and the pixel after it.
    QRect cellRect(const QRect &row, int section) const;

    void applyTheme();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;

private slots:
    void slot_sectionResized(int logicalIndex, int oldSize, int newSize);
    void slot_skinChanged();

private:
    struct Column
    {
        int role;
        int width; // a design value
    };

    void useColumns(const QVector<Column> &columns);
    void fitNameSection();
    bool isButtonsSection(int section) const;

    QMap<int, int> m_sectionWidths;
    bool m_arranging = false;
};
