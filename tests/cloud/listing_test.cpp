#include "bridgetest.h"

#include "cloud/cloudaccount.h"
#include "cloud/cloudqueries.h"

#include <QDir>

using namespace VeskFileListUtil;
using testing::Contains;

using CloudAreas = BothModesTest;
INSTANTIATE_FOR_BOTH_MODES(CloudAreas);

TEST_P(CloudAreas, OwnDocumentsListForAUserWhoWasSignedInAlready)
{
    const QString id = cloud.addFile("my/Drafts/Plan.docx", "12345");
    open();
    EXPECT_THAT(names(), ElementsAre("Drafts"));
    EXPECT_EQ(dispatcher()->privateSpaceGroupId(), cloud.groupId("my"));

    open("my/Drafts");
    ASSERT_THAT(names(), ElementsAre("Plan.docx"));
    const FileInfo &row = list().model.items().first();
    EXPECT_EQ(row.kind, CloudFileKind);
    EXPECT_EQ(row.details->fileId, id);
    EXPECT_EQ(row.details->locationPath, "My Cloud Document\\Drafts");
    EXPECT_EQ(row.filePath(), cloud.cachePath("my/Drafts/Plan.docx"));
    EXPECT_EQ(row.path, cloud.cachePath("my/Drafts"));
    EXPECT_EQ(row.size, 5U);
}

TEST_P(CloudAreas, SharesListTheirFoldersAndThoseTheirFiles)
{
    cloud.addFile("shared/Plans/a.docx");
    cloud.addFile("shared/single.docx");
    open("Shares", SharesKey);
    ASSERT_THAT(names(), ElementsAre("Plans"));

    const QString key = list().row("Plans").data(ItemKeyRole).toString();
    open("Shares\\Plans", SharesKey + '\\' + key);
    EXPECT_THAT(names(), ElementsAre("a.docx"));
}

TEST_P(CloudAreas, TeamsListBelowTheOwnDocumentsOnAnIntranet)
{
    test::setOption("switches/IntranetVersion", true);
    test::setOption("cloud/readOnlyGroups", "Design");
    cloud.addFile("teams/Design/logo.png");
    open();
    open(); // a virtual folder survives the listings that do not name it
    EXPECT_THAT(names(), ElementsAre("团队文档"));
    EXPECT_FALSE(list().row("团队文档").data(CanDeleteRole).toBool());

    open(MyDocuments + "\\团队文档", TeamsKeyPath);
    ASSERT_THAT(names(), ElementsAre("Design"));
    const QString keyPath = TeamsKeyPath + '\\' + cloud.key("teams/Design");
    open(MyDocuments + "\\团队文档\\Design", keyPath);
    EXPECT_THAT(names(), ElementsAre("logo.png"));
    EXPECT_TRUE(isReadOnlyMemberPath(keyPath));
    EXPECT_FALSE(isReadOnlyMemberPath(RootKey));
}

TEST_P(CloudAreas, ACompanyAccountListsItsGroups)
{
    test::setOption("cloud/companyAccount", true);
    cloud.addFile("companies/Acme/Sales/q1.xlsx");
    cloud.addFolder("companies/Acme/My Cloud Document");
    QStringList events;
    QObject::connect(source(), &VeskContentModelCloudLogic::cloudCompanyAdded,
                     [&](const CompanyInfoList &all) { events += all.value(0).companyName; });
    QObject::connect(source(), &VeskContentModelCloudLogic::cloudCompanySpecialGroupArrived,
                     [&](const CompanyGroupInfo &group) { events += group.groupId; });
    QObject::connect(source(), &VeskContentModelCloudLogic::cloudCompanyListGetFinished,
                     [&] { events += "finished"; });

    const QString companyId = cloud.id("companies/Acme");
    cloud.setFault("getCorpSpecial", "delay:50");
    source()->loadCloudCompanyList();
    source()->loadCloudCompanySpecialGroup(companyId);
    settle();
    EXPECT_THAT(events, UnorderedElementsAre("Acme", cloud.id("companies/Acme/My Cloud Document"),
                                             "finished"));
    EXPECT_EQ(events.last(), "finished");
    EXPECT_EQ(isCompanyAccount(), !GetParam());

    const QString keyPath =
        QString("companies@virutal_item\\") + (GetParam() ? "0C@" : "0@") + companyId;
    open("Cloud Company\\Acme", keyPath);
    // The special group has a location of its own, except in the document centre.
    EXPECT_THAT(names(), Contains("Sales"));
    EXPECT_EQ(names().contains("My Cloud Document"), GetParam());

    open("Cloud Company\\Acme\\Sales", keyPath + '\\' + cloud.key("companies/Acme/Sales"));
    EXPECT_THAT(names(), ElementsAre("q1.xlsx"));
}

TEST_P(CloudAreas, ALoginChangeDropsWhatWasAskedForAndStartsAfresh)
{
    cloud.addFile("my/a.docx");
    open();
    const QSignalSpy logins(source(), &VeskContentModelCloudLogic::loginStateChanged);

    cloud.setFault("getInfoList", "delay:100");
    cloud.addFile("my/b.docx"); // news, had the listing come in time
    request();
    cloud.setSignedIn(false);
    list().model.clearItems();
    request();
    settle();
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_EQ(list().failedLoads, 1);
    EXPECT_FALSE(dispatcher()->findCachedItem(cloud.key("my/a.docx")));

    dispatcher()->login();
    ASSERT_TRUE(test::waitFor([&] { return logins.size() == 2; }));
    EXPECT_EQ(logins.first().first(), false);
    EXPECT_EQ(logins.last().first(), true);
    open();
    EXPECT_THAT(names(), UnorderedElementsAre("a.docx", "b.docx"));
}

using CloudListing = BridgeTest;

TEST_F(CloudListing, AKnownFolderShowsAtOnceAndAgainOnlyIfItHasChanged)
{
    cloud.addFile("my/a.docx");
    open();
    open();
    EXPECT_EQ(list().listings, 2);
    EXPECT_EQ(cloud.requestCount("getInfoList"), 2);

    cloud.addFile("my/b.docx");
    QFile::remove(cloud.backingPath("my/a.docx"));
    cloud.setFault("getInfoList", "delay:50");
    request();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(list().listings, 3);
    EXPECT_THAT(names(), ElementsAre("a.docx"));
    settle();
    EXPECT_THAT(names(), ElementsAre("b.docx"));
}

TEST_F(CloudListing, KeptItemsStayInOrderAndNewOnesFollowByTheirIdsAsText)
{
    cloud.setFault("getInfoList", "silent");
    const auto list = [&](const QStringList &ids) {
        open();
        GetInfoListResult result;
        for (const QString &id : ids) {
            tev::lumo::CloudItem &item = result.items.emplace_back();
            item.id = item.fileId = item.name = id.toStdString();
            item.groupId = "1";
        }
        reply("onGetInfoList", lastRequestId(), result);
        settle();
        return names();
    };
    EXPECT_THAT(list({"9", "10", "9"}), ElementsAre("10", "9"));
    EXPECT_THAT(list({"2", "9", "1", "10"}), ElementsAre("10", "9", "1", "2"));
    EXPECT_THAT(list({"2", "10"}), ElementsAre("10", "2"));
}

TEST_F(CloudListing, EveryFailedRequestIsReportedAndTheNextTryRecovers)
{
    test::setOption("switches/IntranetVersion", true);
    cloud.addFolder("teams/Design");
    cloud.addFolder("shared/Plans");
    const std::pair<QString, QString> loads[] = {{"getGroupInfoList", RootKey},
                                                 {"getInfoList", RootKey},
                                                 {"getLinkInfoList", SharesKey},
                                                 {"getGroupInfoList", TeamsKeyPath}};
    for (const auto &[method, keyPath] : loads) {
        for (const char *fault : {"fail", "garbage"}) {
            list().failedLoads = 0;
            cloud.setFault(method, fault);
            open("Somewhere", keyPath);
            EXPECT_EQ(list().failedLoads, 1) << method.toStdString() << ' ' << fault;
            EXPECT_THAT(names(), IsEmpty());
        }
        cloud.setFault(method, {});
        open("Somewhere", keyPath);
        EXPECT_EQ(names().size(), 1) << method.toStdString();
    }
}

TEST_F(CloudListing, ALoadThatLeadsNowhereFailsInsteadOfWaiting)
{
    cloud.addFile("my/a.docx");
    open("Somewhere", RootKey + "\\no-key"); // waits for the group list first
    EXPECT_EQ(list().failedLoads, 1);
    open("Somewhere", RootKey + "\\1@2@3");
    EXPECT_EQ(list().failedLoads, 2);
    open();
    open("Somewhere", cloud.key("my/a.docx"));
    EXPECT_EQ(list().failedLoads, 3);
}

TEST_F(CloudListing, AGroupListWithoutAPrivateSpaceFailsTheLoadUntilOneIsAnnounced)
{
    cloud.addFile("my/a.docx");
    cloud.setFault("getGroupInfoList", "silent");
    open();
    reply("onGetGroupInfoList", lastRequestId(), GetGroupInfoListResult());
    settle();
    EXPECT_EQ(list().failedLoads, 1);

    NotifyGroupCreationArg created;
    created.group.type = "special";
    created.group.id = cloud.groupId("my").toStdString();
    emit cloud.events()->signal_notifyGroupCreation(created);
    settle();
    EXPECT_THAT(names(), ElementsAre("a.docx"));
}

TEST_F(CloudListing, ASlowFolderThatWasLeftNeverShowsItsRows)
{
    cloud.addFile("my/Slow/slow.docx");
    cloud.addFile("my/Fast/fast.docx");
    open();
    cloud.setFault("getInfoList", "delay:100");
    request("my/Slow");
    cloud.setFault("getInfoList", {});
    open("my/Fast");
    EXPECT_THAT(names(), ElementsAre("fast.docx"));
}

TEST_F(CloudListing, AReplyThatWasOvertakenIsDropped)
{
    cloud.addFile("my/a.docx");
    cloud.setFault("getInfoList", "silent");
    open();
    const QString overtaken = lastRequestId();
    cloud.setFault("getInfoList", {});
    open();

    reply("onGetInfoList", overtaken, GetInfoListResult());
    settle();
    EXPECT_THAT(names(), ElementsAre("a.docx"));
}

TEST_F(CloudListing, AnUnchangedListingMendsTheFailureBeforeIt)
{
    cloud.addFile("my/a.docx");
    open();
    cloud.setFault("getInfoList", "fail");
    request();
    cloud.setFault("getInfoList", "delay:50");
    open();
    EXPECT_EQ(list().failedLoads, 1);
    EXPECT_THAT(names(), ElementsAre("a.docx"));
}

TEST_F(CloudListing, RowsOfTheFormerUserAreNotDelivered)
{
    cloud.addFile("my/a.docx");
    open();
    list().model.clearItems();
    request(); // queues the cached rows
    ASSERT_TRUE(QMetaObject::invokeMethod(dispatcher(), "onLoginStatusChanged"));
    settle();
    EXPECT_THAT(names(), IsEmpty());
}

TEST_F(CloudListing, RepliesThatOutliveTheirCallerStillReachTheTree)
{
    cloud.addFile("my/a.docx");
    open();
    cloud.addFile("my/b.docx");
    test::setOption("cloud/latencyMs", 30);
    request();
    source()->createCloudFolder("New");
    source()->loadCloudCompanyList();
    destroyList();
    settle();
    EXPECT_TRUE(dispatcher()->findCachedItem(cloud.key("my/b.docx")));
    EXPECT_TRUE(dispatcher()->findCachedItem(cloud.key("my/New")));
}

TEST_F(CloudListing, AMovedFolderKeepsItsNewNodeWhenTheOldParentIsListedLater)
{
    cloud.addFolder("my/Old/Moved");
    cloud.addFolder("my/New");
    open("my/Old");
    ASSERT_TRUE(
        QDir().rename(cloud.backingPath("my/Old/Moved"), cloud.backingPath("my/New/Moved")));
    open("my/New");
    open("my/Old");
    EXPECT_THAT(names(), IsEmpty());

    open("my/New/Moved");
    open("my/New");
    EXPECT_THAT(names(), ElementsAre("Moved"));
}

TEST_F(CloudListing, AFolderOpenedBeforeItsParentStillFollowsPushes)
{
    cloud.addFolder("my/Drafts");
    open("my/Drafts");
    pushAction("my");
    settle();

    cloud.addFile("my/Drafts/new.docx");
    pushAction("my/Drafts");
    settle();
    EXPECT_THAT(names(), ElementsAre("new.docx"));
    open();
    EXPECT_THAT(names(), ElementsAre("Drafts"));
}

TEST_F(CloudListing, AFolderPickerShowsOnlyFolders)
{
    cloud.addFile("my/Drafts/a.docx");
    cloud.addFile("my/b.docx");
    list();
    setOpenDirDialog(true);
    open();
    EXPECT_THAT(names(), ElementsAre("Drafts"));
    open("my/Drafts");
    EXPECT_THAT(names(), IsEmpty());
    EXPECT_EQ(list().listings, 2);
}

TEST_F(CloudListing, SomeVirtualFoldersAreHiddenByWhereTheyStand)
{
    using namespace CloudVirtualType;
    test::setOption("product/enterprise", true);
    cloud.setFault("getGroupInfoList", "silent");
    VeskFileListUtil::setFileDialogType(VeskFileListUtil::SaveDialog);

    VeskCloudFileItemInfoList items;
    const auto add = [&](const char *name, int virtualType, const char *fileId = "1") {
        items.append(VeskCloudFileItemInfo());
        items.last().name = name;
        items.last().virtualType = virtualType;
        items.last().fileId = fileId;
        items.last().itemKey = QString(name) + "@7";
    };
    add("bin", RecycleBin);
    add("special", CompanySpecialGroup);
    add("roaming", Roaming);
    add("no id", Ordinary, "0");
    const auto shown = [&](const QString &path, int folderType) {
        VeskCloudFileItemInfo folder;
        folder.virtualType = folderType;
        source()->loadCloudDir(path, "0@7");
        source()->onLoadCloudDirFinished(true, "0@7", folder, items, false);
        return names();
    };

    EXPECT_THAT(shown(MyDocuments, PrivateSpace), ElementsAre("special", "roaming", "no id"));
    // Each later listing is merged: a row that stays keeps its place.
    EXPECT_THAT(shown("Team", Ordinary), testing::UnorderedElementsAre("bin", "roaming"));
    EXPECT_THAT(shown("Company", CompanySpecialGroup), ElementsAre("bin"));
}

TEST_F(CloudListing, OnlyAWholeFirstKeyBecomesTheRootKey)
{
    open();
    const QString space = cloud.key("my");
    EXPECT_EQ(dispatcher()->toVirtualRootIdPath(space), RootKey);
    EXPECT_EQ(dispatcher()->toVirtualRootIdPath(space + "\\5@7"), RootKey + "\\5@7");
    EXPECT_EQ(dispatcher()->toVirtualRootIdPath(space + "3\\5@7"), space + "3\\5@7");

    cloud.setSignedIn(false); // the key outlives the tree
    EXPECT_EQ(dispatcher()->toVirtualRootIdPath(space), RootKey);
}

TEST_F(CloudListing, TheGroupOfAPathComesFromTheCacheOrFromAGroupKey)
{
    cloud.addFolder("my/Drafts");
    open();
    EXPECT_EQ(groupIdFromVirtualPath(RootKey + '\\' + cloud.key("my/Drafts")), cloud.groupId("my"));
    EXPECT_EQ(groupIdFromVirtualPath(RootKey + "\\0@77"), "77");
    for (const char *key : {"\\0@0", "\\0@abc", "\\5@77", "\\"})
        EXPECT_EQ(groupIdFromVirtualPath(RootKey + key), "") << key;
}
