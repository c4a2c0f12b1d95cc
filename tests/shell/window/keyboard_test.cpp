#include "windowtest.h"

#include "navigation/locationbar/locationbarbuttons.h"
#include "navigation/locationbar/vesklocnavigationlineedit.h"
#include "othercloud/vthirdcloudfiletableview.h"
#include "shell/veskfiledialog.h"
#include "veskfilelist/veskcontentwidget.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QToolTip>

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

        // Once a worker has looked at the row's file.
        ASSERT_TRUE(test::waitFor([] { return QApplication::activePopupWidget(); }));
        QWidget *menu = QApplication::activePopupWidget();
        EXPECT_LT((menu->pos() - view->viewport()->mapToGlobal(row)).manhattanLength(), 50);
        menu->close();
    });
}

TEST_F(Keyboard, HomeEndAndPageDownGoWhereTheySayWithoutACurrentRow)
{
    for (int row = 0; row < 30; ++row)
        test::writeFile(path(QString("many/%1.txt").arg(row, 2, 10, QChar('0'))));
    const std::pair<Qt::Key, int> keys[] = {{Qt::Key_End, 29}, {Qt::Key_Home, 0}};
    for (const int mode : {provider::DetailsMode, provider::CoverMode, provider::LargeIconsMode,
                           provider::ExtraLargeIconsMode}) {
        SCOPED_TRACE(mode);
        dialog.open(Dialog::in(path("many")), [&] {
            dialog.list()->setViewMode(mode);
            QAbstractItemView *view = dialog.fileView();
            view->setFocus();
            for (const auto &[key, row] : keys) {
                view->selectionModel()->clearCurrentIndex();
                dialog.press(key);
                EXPECT_EQ(view->currentIndex().row(), row) << key;
            }
            view->selectionModel()->clearCurrentIndex();
            dialog.press(Qt::Key_PageDown);
            EXPECT_GT(view->currentIndex().row(), 0);
        });
    }
}

TEST_F(Keyboard, EndAfterBackOpensTheLastRow)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        dialog.enter("sub");
        dialog.press(Qt::Key_Backspace);
        ASSERT_TRUE(test::waitFor([&] { return dialog.location() == folder; }));
        dialog.waitForListing();
        ASSERT_FALSE(dialog.fileView()->currentIndex().isValid());
        dialog.press(Qt::Key_End);
        dialog.press(Qt::Key_Return);
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("c.pdf")));
}

// The location bar goes back to its levels while the box is up, so the keyboard cannot return to
// the path that was typed. A relative path and a cloud path are refused at once, while the box
// still has the focus; an absolute one after a look on a worker.
TEST_F(Keyboard, AfterAPathThatLeadsNowhereTheNameBoxHasTheKeyboard)
{
    for (const QString &typed :
         {QString("nowhere"), QString(R"(My Cloud Document\x)"), path("nowhere")}) {
        SCOPED_TRACE(typed.toStdString());
        dialog.save(Dialog::in(folder, saving()), [&] {
            dialog.click(dialog.window()->findChild<VeskLocSpaceButton *>());
            auto *editor = dialog.window()->findChild<VeskLocNavigationLineEdit *>();
            ASSERT_TRUE(editor->hasFocus());
            editor->setText(typed);
            dialog.press(Qt::Key_Return);
            EXPECT_THAT(dialog.takeMessages(), Says("Path error"));
            EXPECT_FALSE(editor->isVisible());

            dialog.type("abc");
            EXPECT_EQ(dialog.name(), "abc");
        });
    }
}

// The tip that names the forbidden characters stays while the name has it, also when the key
// before it had taken an earlier tip away.
TEST_F(Keyboard, TheCharactersTipStaysAfterAKeyThatHidTheLastOne)
{
    dialog.open(Dialog::inCloud(), [&] {
        dialog.clickRow("a.docx");
        dialog.press(Qt::Key_F2);
        const auto tipShown = [] {
            return QToolTip::isVisible() && QToolTip::text().contains(':');
        };
        dialog.type("a:");
        ASSERT_TRUE(test::waitFor(tipShown));
        // A clean name has no tip, and the next forbidden character brings it back.
        dialog.type("b");
        dialog.type(":");
        ASSERT_TRUE(test::waitFor(tipShown));
        // Longer than QToolTip's own fade.
        QTest::qWait(600);
        EXPECT_TRUE(tipShown());
        dialog.press(Qt::Key_Escape);
    });
}
