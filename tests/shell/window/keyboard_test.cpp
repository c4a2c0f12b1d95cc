#include "windowtest.h"

#include "shell/veskfiledialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>

using Keyboard = WindowTest;

TEST_F(Keyboard, TabGoesRoundBothWaysAndEveryStopShowsTheFocus)
{
    constexpr int MostStops = 40;
    const auto goRound = [&](Qt::Key key) {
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
        EXPECT_THAT(stops, testing::IsSupersetOf(
                               std::vector<QWidget *>{dialog.fileView(), dialog.nameBox()}));
        return stops;
    };
    dialog.save(Dialog::in(folder, saving({{"InitialName", "new.docx"}})), [&] {
        ASSERT_TRUE(test::waitFor([] { return QApplication::focusWidget() != nullptr; }));
        const QWidgetList forwards = goRound(Qt::Key_Tab);
        EXPECT_THAT(goRound(Qt::Key_Backtab), testing::UnorderedElementsAreArray(forwards));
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
