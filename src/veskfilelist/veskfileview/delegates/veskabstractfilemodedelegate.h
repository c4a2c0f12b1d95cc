#pragma once

#include "veskfilelist/veskviewconfigprovider.h"
#include "veskfilelistdrawingprops.h"

#include <QPointer>
#include <QStyledItemDelegate>
#include <QTimer>

#include <optional>

class QHeaderView;
class QMouseEvent;
struct FileInfo;
struct MarkedText;

// The bits of HoverStateRole: the part of an item that the pointer is over.
enum ItemPart : int {
    NoPart = 0,
    MoreButtonPart = 0x2,
    StateBadgePart = 0x4,
    PinButtonPart = 0x40,
    GroupTitlePart = 0x200,
};

// The value of HoverPartRole while no colour mark is hovered.
constexpr int NoHoveredMark = -1;

// The base of the delegates of the file list and of the navigation's locations. A subclass supplies
// an item's geometry and composes its picture from the painting operations here; the base turns
// clicks on the parts of an item into signals. Its theme class is the subclass's name.
//
// All lengths are scaled to the screen. A part that an item lacks has an invalid rectangle.
class VeskAbstractFileModeDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    struct ItemRects
    {
        QRect icon;
        QRect text;
        QRect cancel; // of a running transfer
        QRect button; // the "more" button
        QRect badge;  // the cloud state
    };
    struct TextRects
    {
        QRect name;
        QRect cell;
    };
    struct InfoRects
    {
        QRect name;
        QRect marks;
    };
    struct GroupTitleRects
    {
        QRect title;
        QRect line;
    };
    struct ButtonRects
    {
        QRect pin;
        QRect more;
    };
    // What the rename editor needs to cover a name.
    struct TitleStyle
    {
        QSize size; // of one line
        QFont font;
        int lines = 1;
    };

    explicit VeskAbstractFileModeDelegate(QObject *parent = nullptr);

    // Not owned. Without them no name is measured.
    void setDrawingProps(VeskFileListDrawingProps *props);
    VeskFileListDrawingProps *drawingProps() const { return m_drawingProps; }
    void setViewModeParams(const provider::ViewConfig &params) { m_viewModeParams = params; }
    // The row whose menu is open: its buttons show without hover.
    void setMenuIndex(const QModelIndex &index) { m_menuIndex = index; }

    bool isPathDisplay() const { return m_pathDisplay; }
    bool isThumbnailBackground() const { return m_thumbnailBackground; }
    // The rename editor is open; with an option, open on that item.
    bool isTitleEditingFor(const QStyleOptionViewItem *option) const;
    QSize pathIconSize() const;
    // Forgets a click that would start renaming, as when it turns out to be half a double click.
    void cancelRenameClick();

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const final;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    virtual qreal wheelScrollFactor() const;
    // How far inside the view's edges an item is sure to be found.
    virtual QMargins visibleAreaMargins() const { return {}; }
    // Around the part of an item that takes presses and drops.
    virtual QMargins itemAreaMargins() const = 0;
    virtual ItemRects calcItemRects(const QRect &rect, const QModelIndex &index) const = 0;
    // The header may be null.
    virtual TextRects calcTextRects(const QHeaderView *header, const QRect &textRect,
                                    const QModelIndex &index) const;
    virtual InfoRects calcInfoRects(const QRect &textRect, const QModelIndex &index) const;
    virtual QRect calcColorMarkRect(const QRect &textRect, const QModelIndex &index) const;
    virtual GroupTitleRects calcGroupTitleRects(const QRect &rect, const QModelIndex &index) const;
    virtual ButtonRects calcButtonRects(const QRect &cell) const;
    virtual bool isButtonHit(const QPoint &pos, const QRect &itemRect, const QModelIndex &index,
                             const QStyleOptionViewItem &option) const;
    virtual TitleStyle titleStyle(const QRect &titleRect) const;
    // The thumbnail or icon of the option's index, for pictures outside the list.
    virtual void drawItemDecoration(QPainter *painter, const QStyleOptionViewItem &option,
                                    const QRect &rect) const;

    // The size at which the theme draws type icons anew, rather than scaling the small ones.
    static constexpr int LargeTypeIconSize = 40;

    static QSize smallIconSize();
    static qreal inactiveIconOpacity() { return 0.4; }
    // Of the icon of an item that is marked.
    static qreal dimmedOpacity() { return 0.3; }
    static bool isTransferring(const QModelIndex &index);
    static bool isDriveRootFolder(const QModelIndex &index);
    // A hidden row, or a file that is not there.
    static bool takesNoRoom(const FileInfo &item);
    static bool hasColorMarks(const QModelIndex &index);
    int colorMarksWidth(int marks) const;
    int colorMarksWidth(const QModelIndex &index) const;

    // A file's time and size.
    static QString infoText(const QModelIndex &index);
    // What a column's tool tip says; for the name, the item's location.
    static QString columnText(const QModelIndex &index, int role);
    static QString partToolTip(const QModelIndex &index, int part);

public slots:
    void setPathDisplay(bool on) { m_pathDisplay = on; }
    void setTitleEditing(bool on) { m_titleEditing = on; }
    void setIgnoreHoverState(bool on) { m_ignoreHoverState = on; }
    void setDraggingState(bool on) { m_dragging = on; }
    void setThumbnailBackground(bool on) { m_thumbnailBackground = on; }

signals:
    void groupTitleTextClicked(const QModelIndex &index);
    // A lone click on the name of the item that was current already.
    void singleFocusPressed();
    void mousePressed(const QModelIndex &index);
    void itemNameClicked(const QModelIndex &index);
    void pinButtonClicked(const QModelIndex &index);
    void menuButtonClicked(const QModelIndex &index);
    void cancelUpDownButtonClicked(const QModelIndex &index);

protected slots:
    void onSingleFocusPress();

protected:
    enum class BadgeDirection { Leftward, Downward };

    // As the insets of drawThumbnail(): no plate, no type badge.
    static constexpr int NoInset = -1;
    // Design values, at 100 %.
    static constexpr int GroupTitleHeight = 28;
    static constexpr int GroupTitlePadding = 4;

    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;

    virtual bool handleMouseRelease(QMouseEvent *event, const QStyleOptionViewItem &option,
                                    const QModelIndex &index);
    virtual bool showToolTip(QAbstractItemView *view, const QStyleOptionViewItem &option,
                             const QModelIndex &index);

    virtual QList<int> colorMarkValues() const;
    virtual QMargins backgroundMargins() const { return {}; }
    virtual QMargins contentMargins() const { return {}; }
    virtual QMargins groupTitleMargins() const { return {}; }
    virtual QSize iconSize() const;
    virtual QSize smallIconSizeHint() const { return smallIconSize(); }
    virtual int itemSpacing() const;
    virtual int iconTextSpacing() const;
    // Fills the button and the badge of the rectangles.
    static void calcStateBadgeRect(const QModelIndex &index, const QPoint &anchor,
                                   BadgeDirection direction, int gap, ItemRects &rects);

    virtual void drawBackground(QPainter *painter, const QStyleOptionViewItem &option) const = 0;
    virtual void drawItem(QPainter *painter, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const = 0;
    virtual void drawGroupTitle(QPainter *painter, const QStyleOptionViewItem &option,
                                const QModelIndex &index, const GroupTitleRects &rects) const;
    virtual void drawIconOrThumbnail(QPainter *painter, const QStyleOptionViewItem &option,
                                     const QRect &iconRect) const;
    virtual void drawItemIcon(QPainter *painter, const QStyleOptionViewItem &option,
                              const QRect &rect, bool hoverAware) const;
    virtual void drawThumbnail(QPainter *painter, const QStyleOptionViewItem &option,
                               const QPixmap &pixmap, const QRect &rect, int inset, int badgeInset,
                               bool fitInside) const;
    virtual void drawProgress(QPainter *painter, const QStyleOptionViewItem &option,
                              const QRect &rect) const;
    virtual void drawButton(QPainter *painter, const QStyleOptionViewItem &option,
                            const QRect &rect, const QString &iconNames, int part, bool onlyOnHover,
                            bool withArrow) const;
    virtual void drawMoreButton(QPainter *painter, const QStyleOptionViewItem &option,
                                const QRect &moreRect, const QModelIndex &index) const;
    virtual void drawColorMarks(QPainter *painter, const QStyleOptionViewItem &option,
                                const QRect &rect) const;
    virtual void drawColorMark(QPainter *painter, const QStyleOptionViewItem &option,
                               const QRect &rect, const QColor &color, int markIndex) const;
    void drawThumbnailFrame(QPainter *painter, const QStyleOptionViewItem &option,
                            const QRect &rect) const;
    // With the theme's rounding; nothing when the theme lacks the colour.
    void fillThumbnailPlate(QPainter *painter, const QRect &rect, const QString &colorKey) const;
    // The theme's background inside backgroundMargins(), if that leaves room for such an icon.
    void drawThemedBackground(QPainter *painter, const QStyleOptionViewItem &option,
                              int iconWidth) const;
    // Draws the option's text with its font, metrics, alignment and elide mode, as a name is
    // shown; or a text that shows a name already.
    static void drawElidedText(QPainter *painter, const QStyleOptionViewItem &option,
                               const QRect &rect, const QColor &color);
    static void drawElidedText(QPainter *painter, const QStyleOptionViewItem &option,
                               const MarkedText &text, const QRect &rect, const QColor &color);

    const QString &themeClass() const;
    // Invalid for a row that is no item.
    QColor themeColor(const QModelIndex &index, const QString &key) const;
    QColor nameColor(const QModelIndex &index) const;
    QFont themeFont(const QString &key) const;
    // A copy of the option with the theme's font of that key, and its metrics.
    QStyleOptionViewItem withThemeFont(QStyleOptionViewItem option, const QString &key) const;

    const provider::ViewConfig &viewModeParams() const { return m_viewModeParams; }
    bool isMenuIndex(const QModelIndex &index) const;
    static bool isPartHovered(const QStyleOptionViewItem &option, int part);

private:
    // The title row above the whole recent list, as against that of a time group.
    static bool isListHeading(const QModelIndex &index);
    static int colorMarkStep();
    void followDragHover(QStyleOptionViewItem &option) const;
    bool isRenameClick(const QPoint &pos, const QStyleOptionViewItem &option,
                       const QModelIndex &index, const QRect &textRect) const;
    void drawTypeIcon(QPainter *painter, const QStyleOptionViewItem &option,
                      const QRect &rect) const;

    provider::ViewConfig m_viewModeParams;
    bool m_pathDisplay = true;
    bool m_titleEditing = false;
    bool m_ignoreHoverState = false;
    bool m_dragging = false;
    bool m_thumbnailBackground = true;
    QTimer m_pressTimer; // while it runs, a press is the second of a double click
    QTimer m_focusTimer; // runs from a click on the current item's name until it counts as lone
    std::optional<QPoint> m_pressPoint; // of a press that may start renaming
    QPointer<VeskFileListDrawingProps> m_drawingProps;
    QPersistentModelIndex m_menuIndex;
    mutable QString m_themeClass; // the subclass is not known during construction
};
