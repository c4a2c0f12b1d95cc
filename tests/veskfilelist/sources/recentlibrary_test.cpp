/*
 * Drives the recent-records library through a RecentLogic whose list model only counts reloads.
 * Records go in through the shared VeskRecentFileProxy and come back as signals, as fetched rows
 * or as the contents of recent.json. The fixture gathers announced additions and removals in two
 * lists, so a test makes a change, waits until a list, a spy or the file shows it, and then
 * compares. Announcements and writes do not happen inside the call that causes them, so
 * expectations about them follow a wait.
 */
#include "support/listmodel.h"
#include "support/recentfiles.h"
#include "support/testcloud.h"
#include "veskfilelist/util/rowqueries.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelrecentlogic.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"

#include <QJsonArray>
#include <QJsonDocument>

using RecentLogic = VeskContentModelRecentLogic;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Replaces the base reload without calling it, so a request to reload leaves the rows alone and
// only raises the counter.
class ReloadCounter : public test::ListModel
{
public:
    void reload() override { ++reloads; }

    int reloads = 0;
};

class RecentLibrary : public testing::Test
{
protected:
    // Both connections exist before a test body adds its first record. The lists only grow, so a
    // test that looks at first() sees the earliest announcement.
    RecentLibrary()
    {
        QObject::connect(logic, &RecentLogic::sigRecentRecordsAdded,
                         [this](const FileInfoList &items) { added += items; });
        QObject::connect(logic, &RecentLogic::sigRecentRecordsRemoved,
                         [this](const FileInfoList &items) { removed += items; });
    }

    void add(const QString &path, RecordType type = LocalFileRecord)
    {
        library->addRecentRecord({{library->getRecordParamKey(RecordParamKey::Type), int(type)},
                                  {library->getRecordParamKey(RecordParamKey::Path), path}});
    }

    void pinInCloud(const QString &folder)
    {
        const QString id = cloud.addFolder(folder);
        library->setFavoriteItem(id, cloud.groupId(folder), id, "0", "-1");
    }

    // The declaration order matters: the cloud is constructed before the library instance is
    // fetched, and model before the logic that takes its address.
    test::Cloud cloud;
    VeskRecentFileProxy *library = VeskRecentFileProxy::instance();
    ReloadCounter model;
    RecentLogic *logic = new RecentLogic(&model);
    FileInfoList added;
    FileInfoList removed;
};

} // namespace

TEST_F(RecentLibrary, EveryLoadEndsInOneReloadOfWhoeverAskedForIt)
{
    ReloadCounter bystander;
    new RecentLogic(&bystander);
    logic->loadFileRecords();
    logic->loadFolderRecords();
    logic->loadFolderRecordsImmediately();
    logic->loadFavoriteRecordsImmediately();
    // Even the two loads named as immediate do not call reload() before they return, so a caller
    // never finds its model reloaded under it here.
    EXPECT_EQ(model.reloads, 0);

    // Four loads give four reloads; they are not merged into one. The second logic asked for
    // nothing, so its own model must stay at zero although both share the library.
    EXPECT_TRUE(test::waitFor([this] { return model.reloads == 4; }));
    EXPECT_TRUE(RecentLogic::isFileRecordsLoaded() && RecentLogic::isFolderRecordsLoaded());
    EXPECT_EQ(bystander.reloads, 0);
}

TEST_F(RecentLibrary, OneRoamingRequestIsPendingAtATime)
{
    QSignalSpy status(logic, &RecentLogic::sigModelItemsFetchEndStatusInform);
    QSignalSpy processed(logic, &RecentLogic::itemProcessed);
    // The first request goes straight to the library under another name, and the two from logic
    // follow before any event is processed. Each of those two must still be reported as processed,
    // with two mirrored status entries: {false, true} and then {true, false}.
    library->updateRecentRoamingFiles(true, "somebody else", false);
    logic->updateRoamingRecords(true, false);
    logic->updateRoamingRecords(true, false);

    ASSERT_TRUE(test::waitFor([&] { return processed.size() == 2; }));
    EXPECT_THAT(status, ElementsAre(QVariantList{false, true}, QVariantList{true, false}));
}

TEST_F(RecentLibrary, APinnedFolderIsAnnouncedKeepsItsPlaceAndGoesAgain)
{
    const QString folder = test::makeFolder("Projects");
    add(folder, LocalFolderRecord);
    library->setRecentRecordPos(folder, 3);
    ASSERT_TRUE(test::waitFor([this] { return !added.isEmpty(); }));
    EXPECT_EQ(added.first().kind, LocalFolderKind);
    EXPECT_EQ(added.first().displayName, "Projects");
    // The position was set right after the add, without a wait, and must still reach the file. The
    // text searched for has a blank after the colon, so it matches indented JSON but not compact
    // JSON.
    EXPECT_TRUE(test::waitFor([] {
        return test::readFile(test::profilePath("recent.json")).contains(R"("position": 3)");
    }));

    library->removeRecentRecord(folder);
    ASSERT_TRUE(test::waitFor([this] { return !removed.isEmpty(); }));
    EXPECT_EQ(removed.first().filePath(), folder);
    EXPECT_FALSE(library->containsRecord(folder));
}

TEST_F(RecentLibrary, APinnedCloudFolderCarriesTheWayToIt)
{
    pinInCloud("my/Notes/2024");
    ASSERT_TRUE(test::waitFor([this] { return !added.isEmpty(); }));
    // A copy, so the ids stay at hand for the cancel below.
    const FileDetails pin = *added.first().details;
    EXPECT_EQ(added.first().kind, CloudFolderKind);
    EXPECT_EQ(pin.locationPath, "My Cloud Document\\Notes\\2024");
    // The key ends in the parent's key, a backslash and the folder's own key, so the way down can
    // be followed key by key.
    EXPECT_TRUE(pin.itemKey.endsWith(cloud.key("my/Notes") + '\\' + cloud.key("my/Notes/2024")));
    EXPECT_EQ(pin.favoriteFileId, cloud.id("my/Notes/2024"));

    library->cancelFavoriteItem(pin.favoriteId, pin.favoriteFileId, pin.groupId);
    ASSERT_TRUE(test::waitFor([this] { return !removed.isEmpty(); }));
    EXPECT_EQ(removed.first().details->favoriteId, pin.favoriteId);

    // The first pin is gone by now. The loop runs from 0 to 40 and pins 41 folders, one more than
    // the library keeps, so the signal must come and the count must stop at 40.
    QSignalSpy limit(logic, &RecentLogic::sig_favoriteItemsLimit);
    for (int i = 0; i <= 40; ++i)
        pinInCloud("my/" + QString::number(i));
    ASSERT_TRUE(limit.wait(test::DefaultTimeoutMs));
    EXPECT_EQ(library->recentRecords(RoamingRecords, -1, false).size(), 40);
    // Signing out takes effect on the next query, with no wait in between.
    cloud.setSignedIn(false);
    EXPECT_THAT(library->recentRecords(RoamingRecords, -1, false), IsEmpty());
}

TEST_F(RecentLibrary, EachKindOfRowRemovesItsOwnRecord)
{
    cloud.addFile("my/cloud.docx");
    const QStringList paths = {test::writeFile("maps/a.pof"), test::writeFile("maps/b.pof"),
                               cloud.cachePath("my/cloud.docx"), test::writeFile("plain.docx")};
    for (const QString &path : paths)
        add(path);
    FileInfoList rows;
    logic->fetchAllFileRecords(RecentLogic::AllRecords, rows, false);
    model.appendItems(rows, false);

    // The latest record comes first in the file, so the expected order is the order of adding
    // turned round.
    QStringList left(paths.crbegin(), paths.crend());
    ASSERT_EQ(test::writtenRecentPaths(left), left);
    ASSERT_EQ(model.rowCount(), 4);
    // The record to remove is named by the text of the model's row, while the expected path comes
    // from the fetched row with the same number. The file must lose exactly that path each time,
    // whether the row is a map, a cached cloud file or a plain one.
    for (int row = 0; row < model.rowCount(); ++row) {
        RecentLogic::removeRecentRecord(VeskFileListUtil::itemPathText(model.index(row)));
        left.removeOne(rows.at(row).filePath());
        EXPECT_EQ(test::writtenRecentPaths(left), left);
    }
}

TEST_F(RecentLibrary, SeveralFilesAreAddedInOneChange)
{
    test::setOption("recent/maxCount", 3);
    add("/b");
    add("/old");
    QSignalSpy changes(logic, &RecentLogic::sig_recentFileRecordsAdded);
    // Waiting for both single adds fixes the starting count, so the list added below can account
    // for just one more signal.
    ASSERT_TRUE(test::waitFor([&] { return changes.size() == 2; }));

    library->addRecentRecord(
        {{library->getRecordParamKey(RecordParamKey::Type), int(LocalFileRecord)},
         {library->getRecordParamKey(RecordParamKey::Path), QStringList{"/a", "/b", "/c"}}});
    // The last path of the list becomes the newest. "/b" was there already and moves instead of
    // appearing twice, and with three places "/old" falls out.
    EXPECT_THAT(test::writtenRecentPaths({"/c", "/b", "/a"}), ElementsAre("/c", "/b", "/a"));
    QCoreApplication::processEvents();
    EXPECT_EQ(changes.size(), 3);
}

TEST_F(RecentLibrary, AChangeKeepsWhatOthersWroteAndSetsADamagedFileAside)
{
    test::setOption("recent/maxCount", 2);
    add("/mine");
    ASSERT_THAT(test::writtenRecentPaths({"/mine"}), ElementsAre("/mine"));
    // Rewrites the file behind the library's back, with an entry that is no record at all.
    test::seedRecent({test::recentRecord("/theirs", QDateTime::currentDateTime().addDays(-1)),
                      test::recentRecord("/oldest", QDateTime::currentDateTime().addDays(-2)),
                      "nonsense"});
    add("/mine");
    // One second ahead, so this use is newer than the add just before it and its time can be told
    // apart in the file.
    const QDateTime later = QDateTime::currentDateTimeUtc().addSecs(1);
    library->addRecentRecord(
        {{library->getRecordParamKey(RecordParamKey::Type), int(LocalFileRecord)},
         {library->getRecordParamKey(RecordParamKey::Path), "/mine"},
         {library->getRecordParamKey(RecordParamKey::AccessTime), later}});
    EXPECT_THAT(test::writtenRecentPaths({"/mine", "/theirs"}), ElementsAre("/mine", "/theirs"));
    // The later use is written too, before another process breaks the file.
    const QString lastUse = later.toString(Qt::ISODateWithMs);
    ASSERT_TRUE(test::waitFor([&] {
        const QJsonArray stored =
            QJsonDocument::fromJson(test::readFile(test::profilePath("recent.json"))).array();
        // Text that does not parse gives an empty array, so the size test also keeps stored[0]
        // from being read too early.
        return stored.size() == 2 && stored[0]["used"].toString() == lastUse;
    }));

    // The text breaks off inside a key, so nothing can be read from it. The next change starts a
    // new list, and the broken bytes must be kept unchanged under the other name.
    test::writeFile(test::profilePath("recent.json"), "[{\"type\": 1, \"pa");
    add("/new");
    EXPECT_THAT(test::writtenRecentPaths({"/new"}), ElementsAre("/new"));
    EXPECT_EQ(test::readFile(test::profilePath("recent.json.damaged")), "[{\"type\": 1, \"pa");
}
