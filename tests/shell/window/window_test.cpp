/*
 * Runs the dialog's window from build to close and checks how it comes up, how it ends and what it
 * leaves behind. Most tests open it with a script that plays the user and then look at the
 * returned outcome; some add a timer that stands for the host and runs in the same event loop.
 * What a window leaves in settings, history and log is read by a later run or straight from the
 * file. The tests that compare such runs depend on their order.
 */
#include "windowtest.h"

#include "common/backgroundwriter.h"
#include "navigation/vesknavigationtree.h"
#include "shell/veskexinputbox.h"
#include "shell/veskfiledialog.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/searchfields/vesksearchlineeditwidget.h"

#include <platform/threads.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QJsonDocument>
#include <QLocalServer>
#include <QMenu>
#include <QSettings>
#include <QSplitter>
#include <QThread>

#include <algorithm>
#include <utility>

// Adds the reading of logged statistics to the common fixture.
class Window : public WindowTest
{
protected:
    // The fields of each event of that name, as the host's log has them once the module's writer
    // has handed over all that it was given.
    static QList<QVariantMap> events(const QByteArray &name)
    {
        // The blank at the end belongs to the mark: it keeps an event from matching another whose
        // name merely starts the same.
        const QByteArray mark = "[statistics] " + name + ' ';
        QList<QVariantMap> found;
        for (const QByteArray &line : test::hostLog().split('\n')) {
            // What follows the mark is read as one JSON object. A line with other text there still
            // counts, as an empty map, so the size of the list is the number of logged events.
            if (const int at = line.indexOf(mark); at >= 0)
                found.append(
                    QJsonDocument::fromJson(line.mid(at + mark.size())).toVariant().toMap());
        }
        return found;
    }
};

TEST_F(Window, EveryWayToCancelReturnsNothing)
{
    const Dialog::Script ways[] = {
        [&] { dialog.press(Qt::Key_Escape); },
        [&] { dialog.clickButton("Cancel"); },
        [&] { dialog.click(dialog.window()->findChild<QWidget *>("close_button")); },
    };
    for (const Dialog::Script &cancel : ways) {
        const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
            // A row is chosen first, so that a cancel which still handed back the choice would be
            // noticed.
            dialog.clickRow("a.docx");
            cancel();
        });
        EXPECT_FALSE(outcome.stayedOpen);
        EXPECT_THAT(outcome.files, IsEmpty());
        EXPECT_THAT(filled(outcome), IsEmpty());
    }
}

// What the first window of a process sets up for any later one is made while the host's event
// loop keeps turning, and the window still comes up as asked.
TEST_F(Window, TheHostIsServedWhileTheFirstWindowIsPrepared)
{
    // Empty until the timer has run, which keeps "the host was not served" apart from "it was
    // served with the window already there".
    std::optional<bool> servedWhileHidden;
    // Set before the dialog opens, so it fires as soon as an event loop turns. There must be no
    // window at that moment.
    QTimer::singleShot(0, [&] { servedWhileHidden = !dialog.window(); });
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        EXPECT_EQ(dialog.location(), folder);
        dialog.doubleClickRow("a.docx");
    });
    EXPECT_EQ(servedWhileHidden, true);
    EXPECT_THAT(outcome.files, ElementsAre(path("a.docx")));
}

// The window is built in one turn of the event loop and shown in a later one, so that the host's
// timers come between the two; it still comes up as asked.
TEST_F(Window, TheHostIsServedBetweenTheWindowsBuildAndItsShow)
{
    bool servedWhileBuilt = false;
    QTimer host;
    // Fires on every turn of the loop. One sight of a window that exists but is hidden is enough,
    // and the |= keeps it through the later turns.
    QObject::connect(&host, &QTimer::timeout, [&] {
        // This list holds hidden top-level widgets too, which is what lets the timer see the
        // window before its show.
        const QWidgetList windows = QApplication::topLevelWidgets();
        servedWhileBuilt |= std::any_of(windows.cbegin(), windows.cend(), [](QWidget *window) {
            return qobject_cast<VeskFileDialog *>(window) && !window->isVisible();
        });
    });
    host.start(0);
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        // The script runs with the window up, so the timer has nothing more to find.
        host.stop();
        dialog.doubleClickRow("a.docx");
    });
    EXPECT_TRUE(servedWhileBuilt);
    EXPECT_THAT(outcome.files, ElementsAre(path("a.docx")));
}

// A window that is closed before it is shown, as a host's timer may close it between its build and
// its show, never shows, and the dialog hands back nothing.
TEST_F(Window, AWindowClosedBeforeItIsShownNeverShows)
{
    // A window that shows against expectation is left up for this long and then closed. Without
    // that end the modal call would not return and the test would hang instead of failing.
    constexpr qint64 ShownLongEnoughMs = 2000;
    int closedHidden = 0;
    bool shown = false;
    QElapsedTimer sinceShown;
    QTimer host;
    QObject::connect(&host, &QTimer::timeout, [&] {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!qobject_cast<VeskFileDialog *>(window))
                continue;
            // The exchange is true for the first visible sight alone, so the clock starts once and
            // is running before hasExpired is asked.
            if (window->isVisible() && !std::exchange(shown, true))
                sinceShown.start();
            // One that shows all the same is closed too, so that the dialog ends.
            if (!window->isVisible())
                closedHidden += window->close();
            else if (sinceShown.hasExpired(ShownLongEnoughMs))
                window->close();
        }
    });
    host.start(0);
    DialogParams input = Dialog::in(folder);
    DialogParams output;
    // The input box is called directly, because a script would wait for a window to be shown, and
    // here none is.
    VeskExInputBox box;
    box.init(nullptr, nullptr, &input, &output, false);
    const QStringList files = box.showModal(nullptr, true, {});
    host.stop();
    EXPECT_EQ(closedHidden, 1);
    EXPECT_FALSE(shown);
    EXPECT_THAT(files, IsEmpty());
}

// While the dialog is up, whatever else runs on its core, its thread takes the core at once each
// time it wakes; it is as it was once the dialog has closed.
TEST_F(Window, IsServedAtOnceWhileItIsUp)
{
    // The slice is read before, during and after the dialog on the same thread. Zero means that
    // there is nothing to compare.
    const std::uint64_t before = platform::ownSliceNs();
    if (before == 0)
        GTEST_SKIP() << "the system gives no slices of its own";
    std::uint64_t whileUp = 0;
    dialog.open(Dialog::in(folder), [&] {
        whileUp = platform::ownSliceNs();
        dialog.press(Qt::Key_Escape);
    });
    // Guards the next check: had the script not run, whileUp would still be 0 and would pass as
    // smaller.
    EXPECT_GT(whileUp, 0U);
    EXPECT_LT(whileUp, before);
    EXPECT_EQ(platform::ownSliceNs(), before);
}

// The first window of a process asks for the session bus, which may take the connection and never
// say a word: the window comes up all the same, and the dialog answers Escape at once.
TEST_F(Window, ComesUpBesideASessionBusThatNeverAnswers)
{
    constexpr qint64 PromptMs = 1000;
    // It listens but has no code that answers, so a client can connect and then waits for a reply
    // that does not come.
    QLocalServer silentBus;
    ASSERT_TRUE(silentBus.listen(test::homePath("bus")));
    const QByteArray address = "unix:path=" + QFile::encodeName(silentBus.fullServerName());
    // Set before the dialog opens, since the address is read when the process first connects to
    // the bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    QElapsedTimer sinceAsked;
    QElapsedTimer sinceEscape;
    // Stays at -1 if the script does not run, which the check for at least 0 then reports.
    qint64 upAfterMs = -1;
    // The time to measure is that of the window coming up, not that of the folder being listed.
    dialog.waitsForFirstListing = false;
    sinceAsked.start();
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        upAfterMs = sinceAsked.elapsed();
        sinceEscape.start();
        dialog.press(Qt::Key_Escape);
    });
    // Read after open has returned, so it covers the key press and the whole way out of the
    // dialog.
    EXPECT_LT(sinceEscape.elapsed(), PromptMs);
    EXPECT_GE(upAfterMs, 0);
    EXPECT_LT(upAfterMs, PromptMs);
    EXPECT_FALSE(outcome.stayedOpen);
    EXPECT_THAT(outcome.files, IsEmpty());
}

// A folder this large has its rows let go of by a worker, which the window does not wait for.
TEST_F(Window, EscapeWhileALargeFolderIsListedAgainReturnsNothing)
{
    constexpr int ManyFiles = 10'000;
    const QString many = test::makeFolder("many");
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    for (int file = 0; file < ManyFiles; ++file)
        QFile(QString("%1/f%2.docx").arg(many).arg(file)).open(QIODevice::WriteOnly);

    // The second round opens the same folder right after the first has left it, when the rows of
    // the first may still be on their way out.
    for (int round = 0; round < 2; ++round) {
        const DialogOutcome outcome = dialog.open(Dialog::in(many), [&] {
            EXPECT_EQ(dialog.rows().size(), ManyFiles);
            dialog.fileView()->setFocus();
            dialog.press(Qt::Key_F5);
            // Makes sure that Escape arrives in the middle of the listing; with the rows already
            // back, the test would miss its case.
            EXPECT_EQ(dialog.list()->listingState(), VeskContentWidget::Loading);
            dialog.press(Qt::Key_Escape);
        });
        EXPECT_FALSE(outcome.stayedOpen);
        EXPECT_THAT(outcome.files, IsEmpty());
    }
}

TEST_F(Window, ComesBackAsItWasLeft)
{
    dialog.open(Dialog::in(folder), [&] {
        // The width is kept, while the top and the height get values that the next window can be
        // checked against.
        dialog.window()->setGeometry(0, 30, dialog.window()->width(), 450);
        dialog.list()->setViewMode(provider::LargeIconsMode);
    });
    // A save dialog follows an open one on purpose: position, height and view mode are shared
    // between the two kinds. The maximized state it is left in is what the third window must show.
    dialog.save(Dialog::in(folder), [&] {
        EXPECT_EQ(dialog.window()->y(), 30);
        EXPECT_EQ(dialog.window()->height(), 450);
        EXPECT_EQ(dialog.list()->viewMode(), provider::LargeIconsMode);
        dialog.click(dialog.window()->findChild<QWidget *>("maximize_button"));
    });
    dialog.open(Dialog::in(folder), [&] { EXPECT_TRUE(dialog.window()->isMaximized()); });
}

TEST_F(Window, NoNewFolderIsOfferedAmongTheDrives)
{
    // Opens the context menu on an empty spot of the list and tells whether it offers a new
    // folder. It also checks that the button agrees with the menu, where a missing button counts
    // as not offered.
    const auto offersNewFolder = [&] {
        QAbstractItemView *view = dialog.fileView();
        // Ten pixels in from the lower right corner. The check below it matters, because on a row
        // the menu would be that of the row.
        const QPoint blank = view->viewport()->rect().bottomRight() - QPoint(10, 10);
        EXPECT_FALSE(view->indexAt(blank).isValid());
        QCursor::setPos(view->viewport()->mapToGlobal(blank));
        QTest::mousePress(view->viewport(), Qt::RightButton, {}, blank);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        EXPECT_TRUE(menu);
        const QList<QAction *> actions = menu ? menu->actions() : QList<QAction *>();
        const bool inMenu = std::any_of(actions.cbegin(), actions.cend(), [](const QAction *a) {
            return a->isVisible() && a->text() == "new folder";
        });
        // Closed before the lambda returns, as an open popup would catch the clicks and keys that
        // follow.
        if (menu)
            menu->close();
        const QAbstractButton *button = dialog.button("New Directory");
        EXPECT_EQ(inMenu, button && button->isEnabled());
        return inMenu;
    };
    dialog.save(Dialog::in(folder), [&] {
        EXPECT_TRUE(offersNewFolder());
        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        dialog.waitForListing();
        EXPECT_FALSE(offersNewFolder());
        dialog.press(Qt::Key_Backspace);
        // The location changes first and the rows come later, hence a wait for each before the
        // menu is tried again.
        ASSERT_TRUE(test::waitFor([&] { return dialog.location() == folder; }));
        dialog.waitForListing();
        EXPECT_TRUE(offersNewFolder());
    });
}

TEST_F(Window, TheRecentListFitsWithoutScrollingSideways)
{
    dialog.open(Dialog::in(folder), [&] {
        // The test's screen is too small for the window as it first opens.
        constexpr int TreeWidth = 212;
        dialog.window()->resize(dialog.window()->sizeHint());
        auto *splitter = dialog.window()->findChild<QSplitter *>();
        // The tree gets its fixed width and the list the rest. With a splitter of 1000 and a
        // handle of 5, the list has 1000 - 5 - 212 = 783 pixels.
        splitter->setSizes({TreeWidth, splitter->width() - splitter->handleWidth() - TreeWidth});
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        const auto *header = dialog.list()->findChild<QHeaderView *>();
        // The header's length is the sum of its columns; anything wider than the viewport would
        // need a horizontal scroll bar.
        EXPECT_LE(header->length(), dialog.fileView()->viewport()->width());
    });
}

TEST_F(Window, ASearchResultIsOpenedWhereItLiesAndLeavingEndsTheSearch)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        auto *field = dialog.window()->findChild<VeskSearchLineEditWidget *>();
        // The blanks around the word must not spoil the match. The assertion leaves this lambda
        // alone when it fails, and the script goes on.
        const auto search = [&] {
            dialog.click(field);
            dialog.type(" inner ");
            dialog.press(Qt::Key_Return);
            ASSERT_TRUE(dialog.list()->isSearchModelActive());
        };
        search();
        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        // Going to another place ends the search: its text is gone and the place itself is shown,
        // not results within it.
        EXPECT_EQ(field->text(), "");
        EXPECT_EQ(dialog.location(), LocationIdentifier::LocalRootDir);
        // This search starts from the drives, yet the row must give the path where the file lies,
        // in sub.
        search();
        dialog.doubleClickRow("inner.docx");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("sub/inner.docx")));
}

TEST_F(Window, ThePictureStoreEntryCancelsWithItsKey)
{
    const DialogOutcome outcome =
        dialog.open({{"ShowRavixPictureBtnParam", R"({"BtnVisible":true})"}},
                    [&] { dialog.clickPlace(LocationIdentifier::RavixPicture); });
    EXPECT_FALSE(outcome.accepted);
    EXPECT_EQ(filled(outcome), (DialogParams{{"RavixPictureTriggered", "1"}}));
}

TEST_F(Window, TheStandardDialogCanTakeOver)
{
    const DialogOutcome outcome =
        dialog.open(Dialog::in(folder), [&] { chooseInStandardDialog(path("c.pdf")); });
    EXPECT_THAT(outcome.files, ElementsAre(path("c.pdf")));
}

TEST_F(Window, TheStandardDialogStartsInTheCallersFolder)
{
    const DialogOutcome outcome = dialog.save(Dialog::in(folder, {{"InitialName", "new.c"}}), [&] {
        useStandardDialog([](QFileDialog &standard) {
            // Return is pressed without typing anything, so the result is right only if both the
            // folder and the initial name were carried over.
            QTest::keyClick(standard.findChild<QLineEdit *>("fileNameEdit"), Qt::Key_Return);
        });
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("new.c")));
}

TEST_F(Window, TheStatisticsSayWhoCalledAndHowItEnded)
{
    dialog.save(Dialog::in(folder), [&] {
        // Waits while the dialog is still up: the event for the show must reach the log without
        // the dialog having to close first.
        ASSERT_TRUE(test::waitFor([] { return !events("cloud_finderdialog_show").isEmpty(); }));
        // The extension is already there in capitals. The statistics are expected to give it as
        // "DOCX", as typed.
        dialog.submit("report.DOCX");
    });
    // Called without any input, to see what is logged for a caller that says nothing about itself.
    dialog.open({}, [&] { dialog.clickButton("Cancel"); });

    EXPECT_EQ(events("cloud_finderdialog_show").first()["filetype"], "new");
    const QList<QVariantMap> clicks = events("cloud_finderdialog_click");
    ASSERT_EQ(clicks.size(), 2);
    // Joins the fields in a fixed order, so one text compares them all. In the second event
    // "default" is the route and "0" the file type, as nothing was chosen.
    const auto summary = [](const QVariantMap &fields) {
        QStringList values;
        for (const char *field : {"operation", "app", "type", "route", "file_type", "login"})
            values.append(fields[field].toString());
        return values.join(' ');
    };
    EXPECT_EQ(summary(clicks[0]), "comfirm FD_Test saveAs system_other DOCX 1");
    EXPECT_EQ(summary(clicks[1]), "cancel FD_Startpage_OpenFile openFile default 0 1");
}

TEST_F(Window, OnlyTheUsersOwnChoiceReplacesATypedName)
{
    // Things that may move or reset the current row without the user choosing another. The removal
    // comes last, because it takes away a row that the earlier rounds click.
    const std::pair<const char *, Dialog::Script> changes[] = {
        {"sorted",
         [&] {
             auto *header = dialog.list()->findChild<QHeaderView *>();
             header->setSortIndicator(0, Qt::DescendingOrder);
         }},
        {"view mode", [&] { dialog.list()->setViewMode(provider::LargeIconsMode); }},
        {"refreshed", [&] { dialog.clickButton("refresh"); }},
        {"removed",
         [&] { dialog.list()->viewModel()->removeRow(dialog.list()->currentIndex().row()); }},
    };
    dialog.save(Dialog::inCloud(), [&] {
        for (const auto &[what, change] : changes) {
            // Two clicks, so that the second is a real change of row even when a.docx was current
            // from the round before. The typed name then replaces what the click put in the box.
            dialog.clickRow("b.docx");
            dialog.clickRow("a.docx");
            dialog.typeName("mine");
            change();
            dialog.waitForListing();
            EXPECT_EQ(dialog.name(), "mine") << what;
        }
    });
}

// A host may end as soon as it has its answer: what the dialog left is written by then, also on a
// disk whose writes take a while.
constexpr int SlowWriteMs = 60;

TEST_F(Window, WhatTheDialogLeftIsWrittenWhenTheHostHasItsAnswer)
{
    const DialogOutcome outcome = dialog.open(Dialog::in(folder), [&] {
        // This job is posted before the dialog ends, so what the dialog writes on closing comes
        // after the delay. If the answer were given without waiting for the writer, the file would
        // lack it.
        BackgroundWriter::post([] { QThread::msleep(SlowWriteMs); });
        dialog.doubleClickRow("a.docx");
    });
    ASSERT_THAT(outcome.files, ElementsAre(path("a.docx")));

    // Read with no wait in between, as the values must be on disk by the time open returns.
    const QSettings written(test::profilePath("settings/common.ini"), QSettings::IniFormat);
    EXPECT_EQ(written.value("EskPicker/PathMemoryInfo/openTypeCommonPathInfo/LastPath"), folder);
    EXPECT_EQ(written.value("EskPicker/HistoryRecord/OpenHistoryRecords")
                  .toString()
                  .section(QChar(0), 0, 0),
              path("a.docx"));
}

// The rows chosen before a search are those chosen after it, whichever way its text is cleared.
TEST_F(Window, ClearingTheSearchKeepsTheChosenRowsSelectedAndInView)
{
    constexpr int Files = 200;
    // The numbers are padded to three digits, 20 giving "f020.txt", so the names sort in number
    // order and the two chosen rows lie 160 files apart.
    for (int file = 0; file < Files; ++file)
        test::writeFile(path(QString("f%1.txt").arg(file, 3, 10, QChar('0'))));
    const struct
    {
        const char *clearing;
        // False for text that was typed but not submitted: no search is active then, and clearing
        // the text must leave the choice alone just the same.
        bool searched;
        std::function<void(Dialog &)> clear;
    } ways[] = {
        {"Escape", true, [](Dialog &dialog) { dialog.press(Qt::Key_Escape); }},
        {"Backspace", true,
         [](Dialog &dialog) {
             // Selecting all and deleting empties the field without Return, and that alone must
             // end the search.
             dialog.press(Qt::Key_A, Qt::ControlModifier);
             dialog.press(Qt::Key_Backspace);
         }},
        {"unsearched text", false, [](Dialog &dialog) { dialog.press(Qt::Key_Escape); }},
    };
    for (const auto &way : ways) {
        SCOPED_TRACE(way.clearing);
        dialog.open(Dialog::in(folder, {{"AllowMultiSel", "true"}}), [&] {
            auto *field = dialog.window()->findChild<VeskSearchLineEditWidget *>();
            QAbstractItemView *view = dialog.fileView();
            dialog.clickRow("f020.txt");
            // Control adds this row to the first one, which needs AllowMultiSel. Being clicked
            // last, it is the current row and the one that must be in view afterwards.
            dialog.clickRow("f180.txt", Qt::ControlModifier);
            dialog.click(field);
            dialog.type("inner");
            if (way.searched) {
                dialog.press(Qt::Key_Return);
                ASSERT_TRUE(dialog.list()->isSearchModelActive());
            }
            way.clear(dialog);
            dialog.waitForListing();
            ASSERT_FALSE(dialog.list()->isSearchModelActive());
            // The rows are back before the choice is restored, so the current row gets a wait of
            // its own.
            ASSERT_TRUE(test::waitFor([&] { return view->currentIndex().isValid(); }));

            const QModelIndex current = view->currentIndex();
            EXPECT_EQ(current.data(DisplayNameRole).toString(), "f180.txt");
            EXPECT_TRUE(view->viewport()->rect().intersects(view->visualRect(current)));
            QStringList selected;
            for (const QModelIndex &row : view->selectionModel()->selectedRows())
                selected.append(row.data(DisplayNameRole).toString());
            EXPECT_THAT(selected, testing::UnorderedElementsAre("f020.txt", "f180.txt"));
            // The name box shows several files as quoted names with a blank after each, the last
            // one included.
            EXPECT_EQ(dialog.name(), R"("f020.txt" "f180.txt" )");
            // The search field is empty by now, so this Escape is for the dialog, and the next way
            // starts with a new window.
            dialog.press(Qt::Key_Escape);
        });
    }
}

// A tile keeps the count of its name's lines through a resize, which lays every tile out again,
// and counts them anew once the name changes, whether it takes more lines or fewer.
TEST_F(Window, ATileIsAsHighAsItsNameAfterAResizeAndARename)
{
    const QString longName = "The minutes of the yearly meeting of the whole company";
    // Finds the row by its shown name and gives its height, or -1 while the list has no such row.
    // The waits below rely on this, as -1 is neither above nor equal to the height of one line.
    const auto heightOf = [&](const QString &name) {
        const QAbstractItemModel *rows = dialog.fileView()->model();
        const QModelIndexList found =
            rows->match(rows->index(0, 0), DisplayNameRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? -1 : dialog.fileView()->visualRect(found.first()).height();
    };
    // Types the base name alone; the extension stays. It returns once the file has its new name on
    // disk, which may be before the list shows it, so callers wait for the tile as well.
    const auto rename = [&](const QString &file, const QString &baseName) {
        dialog.clickRow(file);
        dialog.press(Qt::Key_F2);
        dialog.type(baseName);
        dialog.press(Qt::Key_Return);
        ASSERT_TRUE(test::waitFor([&] { return QFile::exists(path(baseName + ".docx")); }));
    };
    dialog.open(Dialog::in(folder), [&] {
        dialog.list()->setViewMode(provider::LargeIconsMode);
        // Until the tiles are laid out there is no height to compare with. Both names are short,
        // so either gives the height of one line.
        ASSERT_TRUE(test::waitFor([&] { return heightOf("b.docx") > 0; }));
        const int oneLine = heightOf("b.docx");
        EXPECT_EQ(heightOf("a.docx"), oneLine);

        rename("a.docx", longName);
        EXPECT_TRUE(test::waitFor([&] { return heightOf(longName + ".docx") > oneLine; }));
        const int longTile = heightOf(longName + ".docx");

        // A wider window can hold more tiles in a row, which moves them and has them laid out
        // again.
        dialog.window()->resize(dialog.window()->size() + QSize(200, 100));
        // A fixed wait, since the heights are expected to stay the same and so offer no change to
        // wait for.
        QTest::qWait(100);
        EXPECT_EQ(heightOf(longName + ".docx"), longTile);
        EXPECT_EQ(heightOf("b.docx"), oneLine);

        // The way back matters too: a count kept from the long name would leave this tile too
        // high.
        rename(longName + ".docx", "a");
        EXPECT_TRUE(test::waitFor([&] { return heightOf("a.docx") == oneLine; }))
            << heightOf("a.docx");
        // Lists the folder afresh and checks that the heights agree with those reached by
        // renaming.
        dialog.press(Qt::Key_F5);
        dialog.waitForListing();
        EXPECT_EQ(heightOf("a.docx"), oneLine);
        EXPECT_EQ(heightOf("b.docx"), oneLine);
    });
}
