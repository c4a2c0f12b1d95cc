#include "bridgetest.h"

#include <QDir>

using tev::lumo::FileActionType;

using CloudChanges = BothModesTest;
INSTANTIATE_FOR_BOTH_MODES(CloudChanges);

TEST_P(CloudChanges, CreateRenameAndRemoveReachTheBackingFolder)
{
    cloud.addFile("my/a.docx");
    cloud.addFile("my/b.docx");
    open();
    const QSignalSpy created(source(), &VeskContentModelCloudLogic::sig_CreateFolderFinished);

    FileInfo typedInto;
    VeskContentModelCloudLogic::fillNewItemInfo(typedInto, "Reports", MyDocuments);
    list().model.insertItemSorted(typedInto, true);
    source()->createCloudFolder("Reports");
    source()->createCloudFile("new.docx");
    source()->renameCloudItem(list().row("a.docx"), "A.docx");
    source()->removeCloudItems(cloud.id("my/b.docx"), cloud.id("my/b.docx"), cloud.groupId("my"));
    settle();

    EXPECT_EQ(list().failedActions, 0);
    EXPECT_EQ(created.size(), 1);
    EXPECT_EQ(names().count("Reports"), 1);
    EXPECT_EQ(list().row("Reports").data(ItemKeyRole), cloud.key("my/Reports"));
    EXPECT_THAT(test::namesIn(cloud.backingPath("my")),
                ElementsAre("A.docx", "Reports", "new.docx"));

    if (GetParam()) // the document centre pushes nothing
        open();
    EXPECT_THAT(names(), UnorderedElementsAre("A.docx", "Reports", "new.docx"));
}

using CloudChange = BridgeTest;

TEST_F(CloudChange, ANewFileGetsItsRow)
{
    open();
    source()->createCloudFile("new.docx");
    settle();
    EXPECT_THAT(names(), ElementsAre("new.docx"));
}

TEST_F(CloudChange, WhatIsRefusedOrCannotBeSentIsReportedLater)
{
    cloud.addFile("my/a.docx");
    cloud.addFile("my/taken.docx");
    open();
    list().model.appendItems({test::item("no ids", CloudFileKind)}, false);
    cloud.setFault("remove", "garbage");
    cloud.setFault("createFile", "fail");

    const std::function<void()> actions[] = {
        [&] { source()->renameCloudItem(list().row("a.docx"), "taken.docx"); },
        [&] { source()->renameCloudItem(list().row("no ids"), "b.docx"); },
        [&] { source()->renameCloudGroup(list().row("a.docx"), "Team"); },
        [&] { source()->createCloudFolder("New", "1", "unknown parent"); },
        [&] { source()->createCloudFolder("../escape"); },
        [&] { source()->createCloudFile("new.docx"); },
        [&] { source()->removeCloudItems("1", "1", "1"); },
    };
    int expected = 0;
    for (const auto &action : actions) {
        action();
        EXPECT_EQ(list().failedActions, expected);
        settle();
        EXPECT_EQ(list().failedActions, ++expected);
    }
    EXPECT_THAT(test::namesIn(cloud.backingPath("my")), ElementsAre("a.docx", "taken.docx"));
}

TEST_F(CloudChange, AFolderListedBeforeItsReplyIsThereOnceAndCanBeRemoved)
{
    open();
    cloud.setFault("createFolder", "silent");
    source()->createCloudFolder("New");
    const QString requestId = lastRequestId();
    const QString id = cloud.addFolder("my/New");
    pushAction("my");
    settle();

    CreateFolderResult result;
    result.groupId = cloud.groupId("my").toStdString();
    result.parentId = "0";
    result.id = result.fileId = id.toStdString();
    result.name = "New";
    reply("onCreateFolderFinished", requestId, result);
    ASSERT_THAT(names(), ElementsAre("New"));
    EXPECT_EQ(list().row("New").data(FilePathRole), cloud.cachePath("my/New"));

    source()->removeCloudItems(id, id, cloud.groupId("my"));
    settle();
    EXPECT_THAT(names(), IsEmpty());
}

TEST_P(CloudChanges, ARenameShowsAlthoughAListingHasPutTheOldNameBack)
{
    cloud.addFile("my/a.docx");
    open();
    cloud.setFault("rename", "delay:50");
    source()->renameCloudItem(list().row("a.docx"), "b.docx");
    cloud.setFault("getInfoList", "silent");
    request();
    settle();
    EXPECT_THAT(names(), ElementsAre("b.docx"));
}

TEST_F(CloudChange, WhatLiesBelowARenamedFolderFollowsItInTheCache)
{
    cloud.addFile("my/Old/Inner/a.docx");
    const QString key = cloud.key("my/Old/Inner/a.docx");
    for (const char *folder : {"my", "my/Old", "my/Old/Inner", "my"})
        open(folder);
    const auto cachePath = [&] { return dispatcher()->findCachedItem(key)->info.cachePath; };

    source()->renameCloudItem(list().row("Old"), "New");
    settle();
    EXPECT_EQ(cachePath(), cloud.cachePath("my/New/Inner/a.docx"));

    ASSERT_TRUE(QDir(cloud.backingPath("my")).rename("New", "Elsewhere"));
    open();
    EXPECT_EQ(cachePath(), cloud.cachePath("my/Elsewhere/Inner/a.docx"));
}

using CloudPush = BridgeTest;

TEST_F(CloudPush, AChangeOnTheServerUpdatesTheShownFolder)
{
    test::setOption("cloud/pushChanges", true);
    cloud.addFolder("my/Drafts");
    open("my/Drafts");
    cloud.addFile("my/Drafts/a.docx");
    EXPECT_TRUE(test::waitFor([&] { return names() == QStringList{"a.docx"}; }));
}

TEST_F(CloudPush, ABurstCostsTwoListingsAndTheLastChangeIsSeen)
{
    open();
    cloud.setFault("getInfoList", "silent");
    for (int i = 0; i < 100; ++i)
        pushAction("my");
    const QString first = lastRequestId();
    cloud.addFile("my/late.docx");
    cloud.setFault("getInfoList", {});

    reply("onGetInfoList", first, GetInfoListResult());
    settle();
    EXPECT_THAT(names(), ElementsAre("late.docx"));
    EXPECT_EQ(cloud.requestCount("getInfoList"), 1 + 2);
}

TEST_F(CloudPush, AMoveTakesTheRowAndItsSubtreeAway)
{
    const QString moved = cloud.addFolder("my/Moved");
    cloud.addFile("my/Moved/inner.docx");
    cloud.addFolder("my/Target");
    open("my/Moved");
    open();

    pushAction("my/Target", FileActionType::FileMove, moved);
    EXPECT_THAT(names(), ElementsAre("Target"));
    EXPECT_FALSE(dispatcher()->findCachedItem(cloud.key("my/Moved/inner.docx")));
}

TEST_F(CloudPush, NewSharesAreAddedOnceAndTheOthersStay)
{
    cloud.addFolder("shared/Plans");
    open("Shares", SharesKey);

    NotifyFileCreationArg created;
    tev::lumo::LinkInfo &link = created.links.emplace_back();
    link.shareType = "group";
    link.groupId = "77";
    link.shareName = "Linked";
    ShareFileEntry &entry = created.shareFiles.emplace_back();
    entry.item.type = "folder";
    entry.item.id = "5";
    entry.item.groupId = "78";
    entry.item.name = "Placed";
    for (int i = 0; i < 2; ++i) {
        emit cloud.events()->signal_notifyFileCreation(created);
        settle();
        EXPECT_THAT(names(), ElementsAre("Plans", "Linked", "Placed"));
    }
    EXPECT_TRUE(dispatcher()->findCachedItem(list().row("Plans").data(ItemKeyRole).toString()));
}

TEST_F(CloudPush, OnlyANameChangeListsTheFolderAgain)
{
    open();
    cloud.addFile("my/a.docx");
    NotifyFileStateListArg changed;
    tev::lumo::CloudItem &item = changed.items.emplace_back();
    item.parentId = "0";
    item.groupId = cloud.groupId("my").toStdString();

    for (const auto state :
         {tev::lumo::FileState::Downloading, tev::lumo::FileState::NameChanged}) {
        EXPECT_THAT(names(), IsEmpty());
        item.fileState = state;
        emit cloud.events()->signal_notifyFileStateChanged(changed);
        settle();
    }
    EXPECT_THAT(names(), ElementsAre("a.docx"));
}

TEST_F(CloudPush, AFailedSyncNamesAKnownFolder)
{
    const QString id = cloud.addFolder("my/Synced");
    open();
    const QSignalSpy failures(dispatcher(), &VeskCloudProxy::sig_syncFolderFail);
    for (const QString &folderId : {QString("999999"), id}) {
        emit cloud.events()->signal_notifyActionsMapDefault({{"type", "notifySyncFolderFail"},
                                                             {"folderId", folderId},
                                                             {"groupId", cloud.groupId("my")}});
    }
    ASSERT_EQ(failures.size(), 1);
    EXPECT_EQ(failures.first().first(), cloud.key("my/Synced"));
}
