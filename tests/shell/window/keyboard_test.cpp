#include "windowtest.h"

#include "othercloud/vthirdcloudfiletableview.h"
#include "shell/veskfiledialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>

class Keyboard : public WindowTest
{
protected:
    // The stops that the key visits before it comes round again; each must show that it has the
    // keyboard.
    QWidgetList goRound(Qt::Key key)
    {
        constexpr int MostStops = 40;
        QWidgetList stops;
        while (stops.size() < MostStops) {
            dialog.press(key);
            QWidget *stop = QApplication::focusWidget();
            if (stops.contains(stop))
                break;
            stops.append(stop);

            const QImage focused = dialog.window()->grab().toImage();
            stop->clearFocus();
            EXPECT_TRUE(dialog.window()->grab().toImage() != focused)
                << stop->metaObject()->className();
            stop->setFocus(Qt::TabFocusReason);
        }
        return stops;
    }
};

TEST_F(Keyboard, TabGoesRoundBothWaysAndEveryStopShowsTheFocus)
{
    dialog.save(Dialog::in(folder, saving({{"InitialName", "new.docx"}})), [&] {
        ASSERT_TRUE(test::waitFor([] { return QApplication::focusWidget() != nullptr; }));
        const QWidgetList forwards = goRound(Qt::Key_Tab);
        EXPECT_THAT(forwards, testing::IsSupersetOf(
                                  std::vector<QWidget *>{dialog.fileView(), dialog.nameBox()}));
        EXPECT_THAT(goRound(Qt::Key_Backtab), testing::UnorderedElementsAreArray(forwards));
    });
}

TEST_F(Keyboard, EveryStopOnAnotherProvidersDriveShowsTheFocus)
{
    test::setOption("product/overseas", true);
    test::writeFile(test::profilePath("cloud/dropbox/d.docx"), "dropped");
    dialog.open({}, [&] {
        dialog.clickPlace(LocationIdentifier::Dropbox);
        ASSERT_TRUE(cloud.waitUntilIdle());
        const auto *table = dialog.window()->findChild<VThirdCloudFileTableView *>();
        ASSERT_TRUE(
            test::waitFor([&] { return table->isVisible() && table->model()->rowCount(); }));
        EXPECT_THAT(goRound(Qt::Key_Tab), testing::Contains(table));
    });
}

TEST_F(Keyboard, TheMenuKeyOpensTheMenuAtTheCurrentRow)
{
    dialog.open(Dialog::in(folder), [&] {
        dialog.clickRow("b.docx");
        QCursor::setPos(0, 0);
        QAbstractItemView *view = dialog.fileView();
        const QPoint row = view->visualRect(view->currentIndex()).center();
        QContextMenuEvent key(QContextMenuEvent::Keyboard, row);
        QApplication::sendEvent(view, &key);

        QWidget *menu = QApplication::activePopupWidget();
        ASSERT_TRUE(menu);
        EXPECT_LT((menu->pos() - view->viewport()->mapToGlobal(row)).manhattanLength(), 50);
        menu->close();
    });
}
