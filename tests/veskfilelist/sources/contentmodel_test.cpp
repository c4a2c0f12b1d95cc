/*
 * Drives a content model through visits and history moves and checks what it keeps and works out:
 * its history, the selection to restore, titles and parents, free names, and drag and drop. Each
 * test starts with a fresh model and test cloud. The tests append the rows themselves, so nothing
 * here has to wait for a listing.
 */
#include "support/listmodel.h"
#include "support/testcloud.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/veskfileview/models/veskfilelistcontentmodel.h"

#include <QMimeData>

using testing::ElementsAre;

namespace {

class ContentModel : public testing::Test
{
protected:
    void visit(const QString &path, const QString &id = {})
    {
        model.requestLocation(path, id, false, true);
    }

    // An empty string stands for a side on which the history has no entry.
    QStringList surroundings() const
    {
        return {model.previousHistoryPath(), model.currentLocationPath(), model.nextHistoryPath()};
    }

    // The cloud is declared before the model, so it is set up first and destroyed last.
    test::Cloud cloud;
    VeskFileListContentModel model{nullptr, nullptr};
};

} // namespace

TEST_F(ContentModel, TheHistoryGoesBackAndForthAndForgetsWhatLayAhead)
{
    QSignalSpy changes(&model, &VeskFileListContentModel::locationResetInform);
    // A move in an empty history must do nothing. If it announced a change, the count of three
    // below would be four.
    model.moveInHistory(false, 1);
    // Five visits give three changes, since neither the repeated /b nor the empty path counts.
    for (const char *path : {"/a", "/b", "/b", "", "/c"})
        visit(path);
    EXPECT_EQ(changes.size(), 3);
    // The signal carries the old path and id, then the new path and id.
    EXPECT_EQ(changes.last(), (QVariantList{"/b", "", "/c", ""}));

    model.moveInHistory(false, 1);
    EXPECT_THAT(surroundings(), ElementsAre("/a", "/b", "/c"));
    // Only /a lies before /b, so five steps back stop there.
    model.moveInHistory(false, 5);
    EXPECT_THAT(surroundings(), ElementsAre("", "/a", "/b"));
    // A visit from /a drops /b and /c, which leaves the five steps forward nowhere to go beyond
    // /d.
    visit("/d");
    model.moveInHistory(true, 5);
    EXPECT_THAT(surroundings(), ElementsAre("/a", "/d", ""));

    // With the history off, /e becomes the current location but is not recorded. The entry before
    // it is still /a, and the step back does not move.
    model.setHistoryEnabled(false);
    visit("/e");
    model.moveInHistory(false, 1);
    EXPECT_THAT(surroundings(), ElementsAre("/a", "/e", ""));
}

TEST_F(ContentModel, ALogoutTakesTheCloudOutOfTheHistory)
{
    visit("/a");
    visit("Cloud", "1@2");
    visit("/c");
    visit("Cloud\\d", "1@2\\3@2");
    // Now /c is current, with one cloud entry before it and one after. Dropping both moves /c to
    // another position, and it must stay the current one.
    model.moveInHistory(false, 1);
    cloud.setSignedIn(false);
    EXPECT_THAT(surroundings(), ElementsAre("/a", "/c", ""));
}

TEST_F(ContentModel, GoingBackFindsTheRowThatWasSelected)
{
    visit("/a");
    // No row will have this key, so the row has to be found by its name.
    model.updateCurrentHistoryEntry("b", "a key that is not kept", {});
    EXPECT_FALSE(model.pendingSelectionIndex().isValid());
    visit("/other");
    model.moveInHistory(false, 1);

    // "B" differs in case and must not match. The selection stays pending across batches until "b"
    // arrives as row 1.
    model.appendItems(test::items({"B"}), false);
    EXPECT_FALSE(model.pendingSelectionIndex().isValid());
    model.appendItems(test::items({"b"}), false);
    EXPECT_EQ(model.pendingSelectionIndex().row(), 1);
}

TEST_F(ContentModel, KnowsTheTitleAndTheParentOfEachKindOfLocation)
{
    // The kind of location decides what separates names. In a local path the backslash belongs to
    // the name, so the title is "b\c"; in a cloud path the slash does, so "Top\a/b" has the title
    // "a/b" and the parent "Top".
    const struct
    {
        QString path, id, title, parent, parentId;
    } cases[] = {
        {"/", "", "Local Drive (/)", "", ""},
        {R"(/a/b\c)", "", R"(b\c)", "/a", ""},
        {R"(\\srv)", "", "srv", "", ""},
        {R"(Top\a/b)", R"(1@2\3@2)", "a/b", "Top", "1@2"},
    };
    for (const auto &[path, id, title, parent, parentId] : cases) {
        visit(path, id);
        // The stale value shows that the id is cleared where the parent has none, rather than left
        // as the caller passed it.
        QString foundId = "stale";
        bool flag = true;
        EXPECT_EQ(model.title(), title);
        EXPECT_EQ(model.parentLocation(foundId, flag), parent);
        EXPECT_EQ(foundId, parentId);
    }
}

TEST_F(ContentModel, NumbersATakenName)
{
    model.appendItems(
        test::items({"v1.2/", "New/", "New(1)/", "README", "a.tar.gz", "5%1.txt", ".profile"}),
        false);
    model.appendItems({test::item("CLOUD", CloudFolderKind)}, false);
    // A file's number goes before its last suffix, while folders and names like ".profile" take it
    // at the end. "New(1)" is taken, so "New" becomes "New(2)". Local names are compared with
    // case, so "readme" is free beside "README", but the cloud folder "CLOUD" blocks "cloud". The
    // "%1" in a name must survive as plain text.
    const std::tuple<QString, bool, QString> cases[] = {
        {"v1.2", true, "v1.2(1)"},        {"New", true, "New(2)"},
        {"README", false, "README(1)"},   {"a.tar.gz", false, "a.tar(1).gz"},
        {"5%1.txt", false, "5%1(1).txt"}, {".profile", false, ".profile(1)"},
        {"readme", false, "readme"},      {"cloud", true, "cloud(1)"},
    };
    for (const auto &[name, isFolder, unique] : cases)
        EXPECT_EQ(model.uniqueItemName(name, isFolder), unique);

    // These rows are files, yet they block the folder name too. Once 1 to 99 are taken the result
    // is empty, which a caller has to expect.
    for (int i = 2; i <= 99; ++i)
        model.appendItems({test::item(QString("New(%1)").arg(i))}, false);
    EXPECT_EQ(model.uniqueItemName("New", true), "");
}

TEST_F(ContentModel, DragsAvailableRowsAndNeverClaimsToHaveMovedADrop)
{
    FileInfoList rows = test::items({"folder/", "file", "gone", "share/"});
    rows[2].available = false;
    rows[3].networkPath = true;
    rows[3].path = R"(\\srv)";
    visit("/a<>b");
    model.appendItems(rows, false);

    const Qt::ItemFlags dragAndDrop = Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled;
    // In row order: a folder can be dragged and dropped on, a file only dragged, an unavailable
    // row neither, and a network share only dropped on.
    const Qt::ItemFlags expected[] = {
        dragAndDrop, Qt::ItemIsDragEnabled, {}, Qt::ItemIsDropEnabled};
    for (int row = 0; row < rows.size(); ++row)
        EXPECT_EQ(model.flags(model.index(row)) & dragAndDrop, expected[row]) << row;

    const std::unique_ptr<QMimeData> data(model.mimeData({model.index(1)}));
    // The data is the path, the empty id and the title, joined by "<>". This folder has the
    // separator in its own name, so splitting the text would not give the three parts back.
    EXPECT_EQ(data->data("application/x-vfilelistcustomcontentlist"), "/a<>b<><>a<>b");
    EXPECT_TRUE(model.isOwnDragData(data.get()));

    data->setUrls({QUrl::fromLocalFile("/x/1"), QUrl::fromLocalFile("/x/2")});
    // A view that started a drag removes its rows when the drag ends as a move, so the model must
    // not report the drop as handled.
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::MoveAction, 0, 0, {}));

    QSignalSpy refusal(&model, &VeskFileListContentModel::sigOverCountFilesDrop);
    visit(VeskFileListUtil::transferAssistanceName(), VeskFileListUtil::transferVirtualId());
    // The data has not changed, but the current location has, and it is no longer the one the drag
    // began in.
    EXPECT_FALSE(model.isOwnDragData(data.get()));
    EXPECT_FALSE(model.dropMimeData(data.get(), Qt::CopyAction, -1, -1, {}));
    EXPECT_THAT(refusal, ElementsAre(QVariantList{2, true}));
}
