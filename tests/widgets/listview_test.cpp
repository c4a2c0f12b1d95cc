/*
 * Checks the list view's overlay scroll bar, hovering, rubber band and keyboard cursor with rows
 * of known size. The fixture puts the overlay over a 500 by 200 view, and addRows() lays the items
 * out at once, so positions can be worked out from row heights. The overlay and the view's own
 * scroll bar share one scroll position, and tests set it through one and read it through the
 * other.
 */
#include "support/testing.h"
#include "widgets/vesklistview.h"
#include "widgets/vesklistviewscrollbar.h"
#include "widgets/veskscrollbarstyle.h"

namespace {

class BaseListView : public testing::Test
{
protected:
    void SetUp() override
    {
        view.setFrameShape(QFrame::NoFrame);
        view.setMouseTracking(true);
        view.setModel(&model);
        view.verticalScrollBar()->setStyle(&barStyle);
        view.setOverlayScrollBar(true, -4, true);
        // The overlay exists only once setOverlayScrollBar() has been called with true, so it is
        // looked up after that.
        bar = view.findChild<VeskListViewScrollBar *>();
        view.resize(500, 200);
        view.show();
    }

    void addRows(int count, const QSize &size = {100, 20})
    {
        for (int i = 0; i < count; ++i) {
            auto *item = new QStandardItem("row");
            item->setSizeHint(size);
            model.appendRow(item);
        }
        // Without this the layout would wait for the event loop, and scroll ranges and row
        // positions would be out of date on return.
        view.doItemsLayout();
    }

    QModelIndex row(int number) const { return model.index(number, 0); }

    // Delivers the event straight to the widget with the given buttons held, without moving the
    // real cursor.
    static void moveMouse(QWidget *widget, const QPoint &pos, Qt::MouseButtons buttons = {})
    {
        QMouseEvent move(QEvent::MouseMove, pos, Qt::NoButton, buttons, {});
        QApplication::sendEvent(widget, &move);
    }

    // The model and the style are declared before the view, so they are destroyed after it and
    // outlive its use of them.
    QStandardItemModel model;
    VeskScrollBarStyle barStyle{nullptr, 8};
    VeskListView view;
    VeskListViewScrollBar *bar = nullptr;
};

} // namespace

TEST_F(BaseListView, OverlayShowsOnlyWhileThereIsMoreAndScrollsBothWays)
{
    // Five rows of 20 take 100 of the 200 pixels; a hundred take 2,000, which leaves 1,800 to
    // scroll.
    addRows(5);
    EXPECT_FALSE(bar->isVisible());
    addRows(95);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_FALSE(view.verticalScrollBar()->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(484, 0, 8, 200));

    bar->setValue(40);
    // 40 pixels are two rows, so row 2 is at the top.
    EXPECT_EQ(view.indexAt({5, 5}), row(2));
    view.scrollToBottom();
    EXPECT_EQ(bar->value(), 1800);

    view.setOverlayScrollBar(false, 0, false);
    EXPECT_EQ(view.findChild<VeskListViewScrollBar *>(), nullptr);
}

TEST_F(BaseListView, OverlayScrollsByTheViewsOwnSteps)
{
    addRows(100);
    view.resize(500, 300);
    // A click below the slider moves by one page, the view's height of 300, while a single step is
    // one row.
    QTest::mouseClick(bar, Qt::LeftButton, {}, {4, 290});

    EXPECT_EQ(view.verticalScrollBar()->value(), 300);
    EXPECT_EQ(bar->singleStep(), 20);
}

TEST_F(BaseListView, DraggedSliderDoesNotJumpWhenTheListGrows)
{
    addRows(100);
    // The middle of 0 to 1,800, so the slider lies under the bar's centre, where it is gripped.
    bar->setValue(900);
    const QPoint grip = bar->rect().center();
    QCursor::setPos(bar->mapToGlobal(grip));
    QTest::mousePress(bar, Qt::LeftButton, {}, grip);

    addRows(100);
    moveMouse(bar, grip, Qt::LeftButton);

    // The range has grown to 3,800, where the same place on the bar would stand for about 1,900.
    EXPECT_NEAR(bar->value(), 900, 25);
}

TEST_F(BaseListView, NothingIsHoveredInTheOverlaysStrip)
{
    addRows(5);
    // 483 is the last pixel left of the bar, and 496 below lies to the right of it. At y 30 both
    // are level with row 1.
    moveMouse(view.viewport(), {483, 30});
    EXPECT_TRUE(view.isHoverIndex(row(1)));

    moveMouse(view.viewport(), {496, 30});
    QHoverEvent hover(QEvent::HoverMove, {496, 30}, {});
    QApplication::sendEvent(view.viewport(), &hover);
    EXPECT_FALSE(view.isHoverIndex(row(1)));

    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {496, 30});
    EXPECT_TRUE(view.isIndexSelected(row(1)));
}

TEST_F(BaseListView, RubberBandSelectsNothingRightOfTheLastItemPassed)
{
    view.setViewMode(QListView::IconMode);
    view.setMovement(QListView::Static);
    view.setSelectionMode(QListView::ExtendedSelection);
    addRows(4, {100, 50});
    QWidget *area = view.viewport();

    QTest::mousePress(area, Qt::LeftButton, {}, {10, 10});
    // The last point is below the 50 pixel high items. A plain rectangle from 10 to 380 would
    // touch all four, but the last item passed is the second.
    for (const QPoint pos : {QPoint(20, 20), QPoint(150, 20), QPoint(380, 120)})
        moveMouse(area, pos, Qt::LeftButton);

    EXPECT_THAT(view.selectedIndexes(), testing::UnorderedElementsAre(row(0), row(1)));
}

TEST_F(BaseListView, CursorSkipsRowsWithoutASize)
{
    addRows(1);
    addRows(2, {0, 0});
    addRows(1);
    addRows(1, {0, 0});
    view.setSpacing(1);
    view.setCurrentIndex(row(0));
    const QSignalSpy changes(&view, &VeskListView::currentSelectionChanged);

    // Only rows 0 and 3 have a size. Down goes from 0 to 3, then stays since row 4 is empty, and
    // Up returns to 0: two changes in three keys.
    const std::pair<Qt::Key, int> steps[] = {{Qt::Key_Down, 3}, {Qt::Key_Down, 3}, {Qt::Key_Up, 0}};
    for (const auto &[key, expected] : steps) {
        QTest::keyClick(&view, key);
        EXPECT_EQ(view.currentIndex().row(), expected);
    }
    EXPECT_EQ(changes.count(), 2);
}

TEST_F(BaseListView, DownWithoutACurrentRowGoesToTheSelection)
{
    addRows(5);
    QStandardItemModel other(5, 1);
    view.selectIndex(row(3), QItemSelectionModel::Select);
    // An index of another model must be ignored; if it were obeyed, the selection of row 3 would
    // be cleared.
    view.selectIndex(other.index(1, 0), QItemSelectionModel::ClearAndSelect);
    view.selectionModel()->clearCurrentIndex();

    QTest::keyClick(&view, Qt::Key_Down);

    EXPECT_EQ(view.currentIndex(), row(3));
}
