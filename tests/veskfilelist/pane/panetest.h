/*
 * Gives the pane tests a fixture that acts on the widget by mouse and keys and reads back what it
 * shows. The bases carry the setup: CloudHolder makes the cloud and sets the options, and PaneRig
 * follows with the pane. Actions such as doubleClick, press and typeName end in settle, which
 * waits for path checks and disk questions; listings are waited for by open or EXPECT_NAMES, and
 * cloud requests by settleCloud. Message boxes are met by the answer callback, which has to be set
 * before the action that raises them.
 */
#pragma once

#include "support/panerig.h"
#include "support/testcloud.h"

#include "veskfilelist/veskfileview/models/veskfilelistcontentmodel.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "widgets/vesktoastmanager.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The condition is wrapped in a lambda so that it can be evaluated again and again. It should
// therefore have no side effects, and it sees the test's locals by reference.
#define EXPECT_SOON(condition) EXPECT_TRUE(test::waitFor([&] { return bool(condition); }))

// Waits for the list to show these names, in this order.
#define EXPECT_NAMES(...)                                                                          \
    do {                                                                                           \
        const QStringList expected{__VA_ARGS__};                                                   \
        (void)test::waitFor([&] { return !view->isLoading() && names() == expected; });            \
        EXPECT_EQ(names(), expected);                                                              \
    } while (false)

// The cloud comes first: the pane's data sources ask for it as they are made.
struct CloudHolder
{
    // The cloud member is constructed before this body runs, and PaneRig after it, so the options
    // are in place when the pane is made.
    explicit CloudHolder(const QVariantMap &options)
    {
        // Walks by iterator because a range-for over a QVariantMap gives the values without their
        // keys.
        for (auto option = options.begin(); option != options.end(); ++option)
            test::setOption(option.key(), option.value());
    }

    test::Cloud cloud;
};

// Drives a pane by keys and clicks.
class PaneTest : public testing::Test, protected CloudHolder, protected test::PaneRig
{
protected:
    using Pane = VeskContentWidget;

    // Goes together with RootKey as the path and id of the cloud root. Paths below it are joined
    // with a backslash, as in MyDocuments + "\\Drafts".
    static inline const QString MyDocuments = "My Cloud Document";
    static inline const QString RootKey = "0@virutal_item";

    // The bases are built in the order of the class declaration, whatever the order of this list,
    // so CloudHolder must stay declared ahead of PaneRig.
    explicit PaneTest(int dialogType = VeskFileListUtil::OpenDialog,
                      const QVariantMap &options = {})
        : CloudHolder(options)
        , PaneRig(dialogType)
    {}

    // Local paths are passed with an empty id. A failed ASSERT here leaves this helper but not the
    // test that called it.
    void open(const QString &path, const QString &id)
    {
        pane.requestLocationFiles(path, id);
        ASSERT_TRUE(waitUntilLoaded());
    }

    // Makes the entries in a folder of the home folder, and shows it. A closing "/" means a folder.
    void openFolder(const QString &folder, const QStringList &entries = {})
    {
        test::makeFolder(folder);
        // Each file holds its own entry name as text, so a test can tell later which file ended up
        // under a name: after b.txt is renamed to A.txt, A.txt still reads "b.txt".
        for (const QString &entry : entries) {
            if (entry.endsWith('/'))
                test::makeFolder(folder + '/' + entry);
            else
                test::writeFile(folder + '/' + entry, entry.toUtf8());
        }
        open(test::homePath(folder), {});
    }

    void openCloud() { open(MyDocuments, RootKey); }

    // Once the cloud is idle, its results may still be queued as events. They are delivered here,
    // so that the pane has seen them before the test goes on.
    void settleCloud()
    {
        ASSERT_TRUE(cloud.waitUntilIdle());
        QCoreApplication::sendPostedEvents();
    }

    // Writes to the shared proxy and not to the pane, so a recent list on show has to pick the
    // record up by itself, and tests poll for it.
    static void addRecent(const QString &path)
    {
        VeskRecentFileProxy *recent = VeskRecentFileProxy::instance();
        recent->addRecentRecord({{recent->getRecordParamKey(RecordParamKey::Type), LocalFileRecord},
                                 {recent->getRecordParamKey(RecordParamKey::Path), path}});
    }

    QString location() const
    {
        QString path;
        QString id;
        pane.currentLocation(path, id);
        return path;
    }

    // A name that is not shown gives row -1 and so an invalid index. Of two namesakes the upper
    // one is found.
    QModelIndex row(const QString &name) const
    {
        return pane.viewModel()->index(names().indexOf(name), 0);
    }

    static QStringList namesOf(const QModelIndexList &indexes)
    {
        QStringList names;
        for (const QModelIndex &index : indexes)
            names.append(index.data(FileNameRole).toString());
        return names;
    }

    QStringList selectedNames() const { return namesOf(pane.selectedIndexes()); }

    // On the icon: a click on the name may start renaming.
    QPoint pointOn(const QString &name) const
    {
        const QRect rect = view->visualRect(row(name));
        // EXPECT and not ASSERT, as a function that returns a value cannot use the latter. An
        // invalid row has an empty rectangle and is reported by its name.
        EXPECT_TRUE(rect.isValid()) << qPrintable(name);
        return {rect.left() + 16, rect.center().y()};
    }

    void click(const QString &name, Qt::KeyboardModifiers modifiers = {})
    {
        activate();
        QTest::mouseClick(view->viewport(), Qt::LeftButton, modifiers, pointOn(name));
    }

    // Waits for the check of the path, not for the listing that follows, so tests go on with
    // EXPECT_NAMES or a polled condition.
    void doubleClick(const QString &name)
    {
        click(name);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, pointOn(name));
        settle();
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        activate();
        QTest::keyClick(view, key, modifiers);
        if (modifiers) // or Qt takes them to be held still
            QTest::keyRelease(pane.windowHandle(), Qt::Key_Control);
        settle();
    }

    // A folder that is opened is looked at on a worker first, and so is what an action needs of
    // the disk.
    void settle()
    {
        // Covers neither a listing nor a cloud request still under way.
        EXPECT_TRUE(test::waitFor(
            [this] { return !pane.isCheckingPath() && !pane.diskQuestion()->isBusy(); }));
    }

    // Replaces what the open editor has selected.
    void typeName(const QString &text)
    {
        // Without an open editor the lookup below could give null, so the helper stops here.
        ASSERT_TRUE(view->isRenaming());
        auto *editor = view->findChild<QPlainTextEdit *>();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        settle();
    }

    // Takes the new name without its suffix: "z" typed for a.txt gives z.txt.
    void rename(const QString &name, const QString &text)
    {
        click(name);
        press(Qt::Key_F2);
        typeName(text);
    }

    void remove(const QString &name)
    {
        click(name);
        press(Qt::Key_Delete);
    }

    void chooseFromMenu(const QString &text)
    {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_NE(menu, nullptr);
        for (QAction *action : menu->actions()) {
            // The text must match exactly, and hidden actions are passed over. If none fits, the
            // loop runs out into the failure below.
            if (action->isVisible() && action->text() == text) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return;
            }
        }
        FAIL() << "The menu lacks " << qPrintable(text);
    }

    void chooseFromItemMenu(const QString &name, const QString &text)
    {
        // A row that is already selected is not clicked again, since a plain click would reduce a
        // selection of several rows to this one.
        if (!view->isIndexSelected(row(name)))
            click(name);
        QContextMenuEvent event(QContextMenuEvent::Mouse, pointOn(name));
        QApplication::sendEvent(view->viewport(), &event);
        // The menu may wait for an answer from the disk, so it is looked for only after this. The
        // second wait is for the chosen action.
        settle();
        chooseFromMenu(text);
        settle();
    }

    // Answers the boxes by the button of that caption, and keeps their texts.
    void answerWith(const QString &caption)
    {
        // The caption is captured by value because the callback outlives this call. It serves
        // every later box until it is replaced, and boxTexts grows until a test clears it.
        answer = [this, caption](VeskMessageDlg &box) {
            for (const QLabel *label : box.findChildren<QLabel *>())
                boxTexts.append(label->text());
            for (QAbstractButton *button : box.findChildren<QAbstractButton *>()) {
                if (button->text() == caption)
                    return button->click();
            }
            // A caption that no button bears ends up here, so such a caption is a way to dismiss a
            // box and still keep its texts.
            box.reject();
        };
    }

    // Empty when no toast is up, so comparing with "" asks whether there is one with a text.
    static QString toast()
    {
        const VeskToast *toast = VeskToastManager::instance()->currentToast();
        return toast ? toast->text() : QString();
    }

    // What the file-name box's completer suggests from, as it last heard.
    QStringList completions() const
    {
        const QAbstractItemModel *model = pane.shownNamesModel();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(model->index(row, 0).data().toString());
        return names;
    }

    // Looks at the first argument of the latest signal. Without any signal it gives an invalid
    // QVariant instead of reading from an empty list.
    static QVariant lastOf(const QSignalSpy &spy)
    {
        return spy.isEmpty() ? QVariant() : spy.last().first();
    }

    QStringList boxTexts;
};

class SavePaneTest : public PaneTest
{
protected:
    SavePaneTest()
        : PaneTest(VeskFileListUtil::SaveDialog)
    {}
};
