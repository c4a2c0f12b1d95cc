/*
 * Checks which actions the context menus offer for given items and what they signal when one is
 * chosen. Items are put into a small model, a menu is given their indexes, and its visible actions
 * are read back as one line of text that a table can hold. The file menu also needs to know which
 * paths exist, so it is asked for the paths to look at after it gets its indexes and is told the
 * result before it pops up. The dialog type and the pin support are global settings, which the
 * tests set before they use a menu.
 */
#include "support/listmodel.h"
#include "support/testing.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/veskfileview/menus/filemenurules.h"
#include "veskfilelist/veskfileview/menus/veskfiledirmenu.h"
#include "veskfilelist/veskfileview/menus/veskfilemenu.h"
#include "veskfilelist/veskfileview/menus/vesklocationlistmenu.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"

using namespace VeskFileListUtil;

namespace {

// Makes the protected list of persistent indexes public, so that a test can count how many the
// menu still holds.
class Model : public test::ListModel
{
public:
    using ListModel::ListModel;
    using ListModel::persistentIndexList;

    QModelIndexList all() const
    {
        QModelIndexList indexes;
        for (int row = 0; row < rowCount(); ++row)
            indexes.append(index(row));
        return indexes;
    }
};

// The actions that show, the disabled ones in brackets.
QString offered(VeskContextMenu &menu)
{
    // As the pane has a worker look first.
    if (auto *files = qobject_cast<VeskFileMenu *>(&menu))
        files->setExistingPaths(existingAmong(files->pathsToLookAt()));
    QStringList texts;
    // A menu with nothing to offer does not open, which gives the empty text that some cases
    // expect.
    if (menu.popupAt({})) {
        for (const QAction *action : menu.actions()) {
            // Cuts the long tail off the pin action, so that the tables can say "pin".
            const QString text = action->text().remove(" to often use location list");
            if (action->isVisible() && !action->isSeparator())
                texts.append(action->isEnabled() ? text : '[' + text + ']');
        }
    }
    menu.hide();
    return texts.join(',');
}

// An item whose path is really on disk, unlike one from test::item() alone, and which has a file
// id. The change comes last and so may override what is set here. It is a plain function pointer,
// so the lambdas passed in cannot capture anything.
FileInfo existing(const QString &name, int kind, void (*change)(FileInfo &) = nullptr)
{
    FileInfo item = test::item(name, kind);
    item.setFilePath(test::writeFile(name));
    item.details.edit().fileId = "1";
    if (change)
        change(item);
    return item;
}

// Picks an action by its exact text in a menu that is already open, and triggers it by the Return
// key as a user would, which also closes the menu.
void choose(QMenu &menu, const QString &text)
{
    for (QAction *action : menu.actions()) {
        if (action->text() == text)
            menu.setActiveAction(action);
    }
    QTest::keyClick(&menu, Qt::Key_Return);
}

TEST(FileMenu, OffersWhatAllTargetsAllow)
{
    // Without this no item could offer "pin"; with it, a plain file still does not.
    setSupportPinFavorite(true);
    const FileInfo file = existing("a", LocalFileKind);
    const FileInfo record = existing("r", LocalFileKind, [](auto &i) { i.recentRecord = true; });
    const auto uploading = [](FileInfo &i) { i.details.edit().fileState = CloudState::Uploading; };
    // Several targets get what suits them all: renaming is for one target, and a file that is gone
    // takes "open" away from the file beside it, though not from a folder. Records are deleted as
    // records, in the plural for two. A cloud file without an id shows its actions disabled
    // instead of hiding them.
    const struct
    {
        FileInfoList items;
        QString offered;
        int dialog = OpenDialog;
    } cases[] = {
        {{file}, "open,rename,remove"},
        {{file}, "rename,remove", SaveDialog},
        {{file, file}, "open,remove"},
        {{file, test::item("gone")}, "remove"},
        {{record}, "open,rename,delete record"},
        {{record, record}, "open,delete records"},
        {{existing("d", LocalFolderKind)}, "open,rename,pin,remove"},
        {{existing("d", LocalFolderKind), test::item("gone")}, "open,remove"},
        {{existing("d", LocalFolderKind,
                   [](auto &i) { i.details.edit().folderType = SyncFolder; })},
         "open,pin"},
        {{existing("d", CloudFolderKind, [](auto &i) { i.details.edit().virtualType = 25; })},
         "open,rename,remove"},
        {{test::item("no id", CloudFileKind)}, "[open],[rename],[remove]"},
        {{existing("c.docx", CloudFileKind, uploading)}, ""},
        {{existing("c.form", CloudFileKind, uploading)}, "open"},
        {{existing("u", NoKind, [](auto &i) { i.details.edit().originType = "URL"; })}, "open"},
    };
    VeskFileMenu menu;
    for (const auto &c : cases) {
        // Set for each case, as the setting is global and would otherwise stay at SaveDialog after
        // the second one.
        setFileDialogType(c.dialog);
        const Model model(c.items);
        // One menu serves all cases, so anything left over from the previous selection would show
        // up in the next.
        menu.setIndexes(model.all(), model.index(0));
        EXPECT_EQ(offered(menu), c.offered) << &c - cases;
    }
}

TEST(FileMenu, SignalsTheProxysRowsThatStillExistAndLetsThemGo)
{
    setFileDialogType(OpenDialog);
    // The names run backwards, so the proxy's order differs from the model's: source rows 0, 1, 2
    // are proxy rows 2, 1, 0.
    Model model(
        {existing("c", LocalFileKind), existing("b", LocalFileKind), existing("a", LocalFileKind)});
    VeskSortFilterProxyModel proxy;
    proxy.setSourceModel(&model);
    VeskFileMenu menu;
    menu.setProxyModel(&proxy);
    QModelIndexList signalled;
    const auto record = [&](const QModelIndexList &indexes) { signalled = indexes; };
    QObject::connect(&menu, &VeskFileMenu::sigActionOpen, record);
    QObject::connect(&menu, &VeskFileMenu::sigActionDelete, record);
    // The order matters: the paths to look at follow from the indexes, and the menu has to know
    // which exist before it opens.
    const auto popUp = [&] {
        menu.setIndexes(model.all(), model.index(1));
        menu.setExistingPaths(existingAmong(menu.pathsToLookAt()));
        menu.popupAt({});
    };

    popUp();
    choose(menu, "open");
    // The current item, source row 1, comes first and the others follow in the model's order, all
    // as indexes of the proxy.
    EXPECT_EQ(signalled,
              (QModelIndexList{proxy.index(1, 0), proxy.index(2, 0), proxy.index(0, 0)}));
    // The menu has let go of its targets once the action was signalled.
    EXPECT_EQ(model.persistentIndexList().size(), 1);

    popUp();
    // "c" goes while the menu is open. What is left is "b" at proxy row 1 and "a" at 0, with the
    // current item still first.
    model.removeRow(0);
    choose(menu, "remove");
    EXPECT_EQ(signalled, (QModelIndexList{proxy.index(1, 0), proxy.index(0, 0)}));

    popUp();
    menu.hide();
    // Closing without a choice frees the targets a little later, so the test has to wait for it.
    EXPECT_TRUE(test::waitFor([&] { return model.persistentIndexList().size() == 1; }));
}

TEST(OtherMenus, FollowTheirFlagsAndEntries)
{
    VeskFileDirMenu blank;
    EXPECT_EQ(offered(blank), "refresh");
    blank.setNewFolderEnabled(true);
    EXPECT_EQ(offered(blank), "refresh,new folder");
    // The recent list has no folder to create anything in, so this flag wins over the one set
    // before.
    blank.setRecentListShown(true);
    EXPECT_EQ(offered(blank), "refresh");

    const Model model(test::items({"folder/", "file"}));
    VeskLocationListMenu menu;
    QSignalSpy deletes(&menu, &VeskLocationListMenu::sigActionDelete);
    // A file in the location list gets no menu at all, but a folder does.
    menu.setCurrentIndex(model.index(1));
    EXPECT_EQ(offered(menu), "");
    menu.setCurrentIndex(model.index(0));
    menu.popupAt({});
    choose(menu, "delete");
    EXPECT_EQ(deletes, (QList<QVariantList>{{model.index(0)}}));
}

} // namespace
