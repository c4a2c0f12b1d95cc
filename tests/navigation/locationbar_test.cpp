/*
 * Checks the location bar first as data, then as a widget. The first test feeds navItemsOf a path,
 * an id and a prefix and compares the resulting chain of levels; the others drive a bar in a shown
 * window by clicks, keys and changes of width. The fixture answers a navigation request by setting
 * the location again and noting the path, so a test reads the outcome from the requests list.
 * Keyboard focus starts in a plain field beside the bar, and must return there when the bar's
 * editor closes.
 */
#include "navigation/locationbar/locationbarbuttons.h"
#include "navigation/locationbar/vesklocnavigationbar.h"
#include "navigation/locationbar/vesklocnavigationlineedit.h"
#include "support/testing.h"
#include "veskfilelist/util/cloudnames.h"

#include <QMenu>
#include <QVBoxLayout>

namespace {

TEST(NavItems, LeadFromTheRootToTheLocation)
{
    const QString pc = VeskFileListUtil::thisPcName() + "||";
    const QString drive = "Drive (/)|/|";
    const struct
    {
        // Ids are matched to names from the deepest level back. In Acme\Sales with 1\2\3 the id
        // has one element more than the path, so Sales gets 1\2\3 and Acme gets 1\2. The prefix
        // a\b matches A\B whatever the case.
        QString path, id, prefix;
        QStringList levels; // name|path|id
    } cases[] = {
        {"", "", "", {pc}},
        {"/", "", "", {pc, drive}},
        {R"(/w/a\b/)", "", "", {pc, drive, "w|/w|", R"(a\b|/w/a\b|)"}},
        {"name", "", "", {"name||"}},
        {R"(\\nas\docs)", "", "", {R"(nas|\\nas|)", R"(docs|\\nas\docs|)"}},
        {R"(Mine\Company)", R"(1\2)", "", {"Mine|Mine|1", R"(Company|Mine\Company|1\2)"}},
        {R"(company\Acme)", R"(1\2)", "", {R"(Acme|company\Acme|1\2)"}},
        {R"(Acme\Sales)", R"(1\2\3)", "", {R"(Acme|Acme|1\2)", R"(Sales|Acme\Sales|1\2\3)"}},
        {R"(A\B\x\y\z)",
         R"(1\2\3\4)",
         R"(a\b)",
         {R"(x\y|A\B\x\y|1\2\3)", R"(z|A\B\x\y\z|1\2\3\4)"}},
    };
    for (const auto &[path, id, prefix, expected] : cases) {
        QStringList levels;
        for (const VeskLocNavItem &item : navItemsOf(path, id, prefix))
            levels << item.name + '|' + item.path + '|' + item.id;
        EXPECT_EQ(levels, expected);
    }
}

class LocationBar : public testing::Test
{
protected:
    LocationBar()
    {
        auto *layout = new QVBoxLayout(&window);
        layout->addWidget(bar);
        layout->addWidget(nameBox);
        // As the dialog does: the chain is rebuilt inside the request.
        QObject::connect(bar, &VeskLocNavigationBar::sigGoToLocation,
                         [this](const QString &path, const QString &id) {
                             bar->setLocation(path, id);
                             requests << path;
                         });
        window.show();
        // A widget has the focus only while its window is active, so the focus checks in edit()
        // depend on this wait.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        nameBox->setFocus();
        resize(900);
    }

    void resize(int width)
    {
        window.resize(width, 100);
        // Handles layout work that the resize has posted, so that buttons() reads settled
        // visibility and widths.
        QCoreApplication::processEvents();
    }

    // Levels that do not fit are hidden, not gone from the bar. The tests rely on the order from
    // root to deepest: at(0) is the computer, last() the open folder.
    QList<VeskLocNavButton *> buttons() const
    {
        QList<VeskLocNavButton *> shown;
        for (VeskLocNavButton *button : bar->findChildren<VeskLocNavButton *>()) {
            if (button->isVisible())
                shown << button;
        }
        return shown;
    }

    QMenu *openOverflowMenu() const
    {
        // The menu is looked up after the click, and the result is null if there is none, so
        // callers assert it.
        bar->findChild<VeskLocToolButton *>()->click();
        return bar->findChild<QMenu *>();
    }

    static QStringList textsOf(const QMenu &menu)
    {
        QStringList texts;
        for (const QAction *action : menu.actions())
            texts << action->text();
        return texts;
    }

    // An ASSERT ends only this helper, not the calling test. The typed text must replace the path
    // on show, since the expected requests hold nothing else.
    void edit(const QString &text, Qt::Key key)
    {
        bar->findChild<VeskLocSpaceButton *>()->click();
        ASSERT_TRUE(editor->hasFocus());
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, key);
        EXPECT_FALSE(editor->isVisible());
        EXPECT_TRUE(nameBox->hasFocus());
    }

    QWidget window;
    // Must stand before editor, whose initialiser searches the bar. The layout makes window the
    // parent of bar and nameBox, which deletes them.
    VeskLocNavigationBar *bar = new VeskLocNavigationBar;
    QLineEdit *editor = bar->findChild<VeskLocNavigationLineEdit *>();
    QLineEdit *nameBox = new QLineEdit;
    QStringList requests;
};

TEST_F(LocationBar, FitsEveryWidthAndKeepsTheDeepestLevels)
{
    const QString path = "/srv/projects/" + QString(80, 'w') + "/drafts of the annual report";
    bar->setLocation(path, {});
    // The steps end exactly on 270, as 900 - 90 * 7 = 270, so the check for a single button after
    // the loop is made at that width.
    for (int width = 900; width >= 270; width -= 7) {
        resize(width);
        const QList<VeskLocNavButton *> shown = buttons();
        ASSERT_FALSE(shown.isEmpty());
        EXPECT_EQ(shown.last()->navItem().path, path);
        // The path has six levels: the computer, the drive, srv, projects, the long name and the
        // drafts. Fewer buttons mean that some level went to the overflow menu.
        EXPECT_EQ(bar->findChild<VeskLocToolButton *>()->isVisible(), shown.size() < 6) << width;
        for (const VeskLocNavButton *button : shown)
            EXPECT_GE(button->width(), button->sizeHint().width()) << width;
    }
    EXPECT_EQ(buttons().size(), 1);
    EXPECT_THAT(buttons().first()->toolTip().toStdString(), testing::HasSubstr("annual"));
}

TEST_F(LocationBar, ParentsComeBackAlsoForAFolderWithAnotherLabel)
{
    bar->setLocation(test::makeFolder("Desktop"), {});
    // The depth of the test folder is not known here, so the full count is measured while the bar
    // is wide.
    const int levels = buttons().size();
    resize(260);
    EXPECT_EQ(buttons().size(), 1);
    resize(900);
    EXPECT_EQ(buttons().size(), levels);
    EXPECT_EQ(buttons().last()->text(), "Desktop");
}

TEST_F(LocationBar, LevelsAndMenuLeadToTheirFoldersAndHaveNoMnemonics)
{
    bar->setLocation("/srv/R&D/a&s/reports", {});
    // Index 3 is R&D, after the computer, the drive and srv. A lone ampersand in a button's text
    // would make Qt register Alt+D.
    EXPECT_TRUE(buttons().at(3)->shortcut().isEmpty());
    buttons().at(4)->click();
    EXPECT_EQ(requests, QStringList{"/srv/R&D/a&s"});

    resize(240);
    QMenu *menu = openOverflowMenu();
    ASSERT_TRUE(menu);
    // The click above left a&s as the deepest level, so the menu holds its four parents, nearest
    // first.
    EXPECT_EQ(textsOf(*menu),
              QStringList({"R&&D", "srv", "Drive (/)", VeskFileListUtil::thisPcName()}));
    menu->actions().first()->trigger();
    EXPECT_EQ(requests.last(), "/srv/R&D");
}

// Its levels show their controls as marks, and lead to the folders as they are named.
TEST_F(LocationBar, APlantedNameShowsItsControlsAndLeadsToItsFolder)
{
    bar->setLocation("/srv/inv\u202excod/a\tb", {});
    EXPECT_EQ(buttons().at(3)->text(), "inv<U+202E>xcod");
    EXPECT_EQ(buttons().at(4)->text(), "a\u2409b");
    buttons().at(3)->click();
    EXPECT_EQ(requests, QStringList{"/srv/inv\u202excod"});

    bar->setLocation("/srv/inv\u202excod/" + QString(60, 'w') + "/reports", {});
    resize(240);
    QMenu *menu = openOverflowMenu();
    ASSERT_TRUE(menu);
    EXPECT_THAT(textsOf(*menu), testing::Contains("inv<U+202E>xcod"));
}

TEST_F(LocationBar, OnlyReturnOnANewPathNavigates)
{
    bar->setLocation("/srv", {});
    edit("/elsewhere", Qt::Key_Escape);
    edit("  ", Qt::Key_Return);
    // Blanks at the end do not make a path new, yet the request further down keeps the blank that
    // was typed.
    edit("/srv ", Qt::Key_Return);
    EXPECT_EQ(requests, QStringList());
    edit(R"(/a\b )", Qt::Key_Enter);
    EXPECT_EQ(requests, QStringList{R"(/a\b )"});

    bar->findChild<VeskLocSpaceButton *>()->click();
    nameBox->setFocus();
    EXPECT_FALSE(editor->isVisible());
}

TEST_F(LocationBar, APathBelowAPrefixCanOnlyBeRead)
{
    bar->setPathPrefix("team");
    bar->setLocation(R"(Team\a\b)", R"(1\2\3)");
    edit("x", Qt::Key_Return);
    // The editor opens with the part below the prefix, and the typed x leaves no trace in it.
    EXPECT_EQ(editor->text(), R"(\a\b)");
    EXPECT_EQ(requests, QStringList());
}

} // namespace
