/*
 * Sends requests through the dispatcher, the list's source and VeskCloudUtil, and checks the
 * answers and the state that they leave behind. The fixture's cloud object sets up folders, faults
 * and the login; some replies are instead fed in by hand with reply() under a request id. Answers
 * meant for a receiver go to slots of Caller, which records them, and takeAnswer settles the
 * pending work and expects exactly one. Tests that listen to signals connect before they start the
 * request.
 */
#include "bridgetest.h"

#include "cloud/cloudaccount.h"
#include "cloud/cloudqueries.h"
#include "cloud/veskcloudsvrproxy.h"
#include "cloud/veskcloudutil.h"

#include <cloudservice/standin.h>

// Has a slot for each answer that no class of the bridge receives.
class Caller : public QObject
{
    Q_OBJECT

public:
    // One entry for each call of a slot, with its ok flag first, so that a failed answer can be
    // told from one that never came.
    QList<QVariantList> answers;

public slots:
    // Requests name these slots by string, so renaming one compiles but breaks the requests that
    // still use the old name.
    void onPathInfo(bool ok, const tev::lumo::CloudItemPathInfo &info)
    {
        answers.append({ok, QString::fromStdString(info.path), QString::fromStdString(info.ids)});
    }
    void onText(bool ok, const QString &text) { answers.append({ok, text}); }
    void onRecords(bool ok, const FileInfoList &records)
    {
        // value(0) gives a default record for an empty list, so a failed answer can be recorded
        // too, where at(0) would assert.
        answers.append({ok, records.size(), records.value(0).fileName});
    }
    void onTeam(bool ok, const VeskCloudTeamItemInfo &team) { answers.append({ok, team.itemKey}); }
    void onMember(bool ok, const VeskCloudMemberItemInfo &member)
    {
        answers.append({ok, member.memberId});
    }
    void onIdPath(bool ok, const QString &ids, const QString &, const QString &userId)
    {
        answers.append({ok, ids, userId});
    }
};

class CloudRequests : public BridgeTest
{
protected:
    // The exchange empties the list, so each call counts only the answers since the last one. If
    // none came, value(0) gives an empty list after the expectation has failed.
    QVariantList takeAnswer()
    {
        settle();
        EXPECT_EQ(caller.answers.size(), 1);
        return std::exchange(caller.answers, {}).value(0);
    }

    Caller caller;
};

TEST_F(CloudRequests, ACachePathLeadsToItsFoldersWhichJoinTheTree)
{
    cloud.addFile("my/Drafts/Deep/a.docx");
    open();
    const QString path = cloud.cachePath("my/Drafts/Deep/a.docx");
    ASSERT_TRUE(dispatcher()->getCloudItemInfoByCachePath(path, &caller, "onPathInfo"));
    // The answer holds two parallel paths, one of names and one of keys, each from the root down
    // to the folder that holds the file.
    const QString keyPath =
        RootKey + '\\' + cloud.key("my/Drafts") + '\\' + cloud.key("my/Drafts/Deep");
    EXPECT_THAT(takeAnswer(), ElementsAre(true, "My Cloud Document\\Drafts\\Deep", keyPath));
    ASSERT_TRUE(dispatcher()->findCachedItem(cloud.key("my/Drafts/Deep")));

    // Cache paths are compared with their case: the same path in capitals is answered with a
    // failure.
    dispatcher()->getCloudItemInfoByCachePath(path.toUpper(), &caller, "onPathInfo");
    EXPECT_EQ(takeAnswer().value(0), false);
    // Deep joined the tree with the first answer, before its parent was listed; the listing must
    // not show it a second time.
    open("my/Drafts");
    EXPECT_THAT(names(), ElementsAre("Deep"));
}

TEST_F(CloudRequests, TheBrowseNoticeTellsTheCachePath)
{
    VeskCloudFileItemInfo folder;
    folder.fileId = cloud.addFolder("my/Drafts");
    folder.groupId = cloud.groupId("my");
    dispatcher()->notifyCloudFolderBrowseMessage(folder, &caller, "onText");
    EXPECT_THAT(takeAnswer(), ElementsAre(true, cloud.cachePath("my/Drafts")));

    // A failed notice is still answered, so that a caller who waits for it is not left hanging.
    cloud.setFault("notifyCloudFolderBrowseMessage", "fail");
    dispatcher()->notifyCloudFolderBrowseMessage(folder, &caller, "onText");
    EXPECT_THAT(takeAnswer(), ElementsAre(false, ""));
}

TEST_F(CloudRequests, PinningARowFetchesItsLocation)
{
    const QString id = cloud.addFolder("my/Drafts");
    open();
    const QSignalSpy pins(source(), &VeskContentModelCloudLogic::sigPinFavoriteLocRequest);
    source()->requestPinLocationInfo(list().row("Drafts"), true, 1);
    settle();
    ASSERT_EQ(pins.size(), 1);
    EXPECT_THAT(pins.first(),
                ElementsAre("My Cloud Document\\Drafts", RootKey + '\\' + cloud.key("my/Drafts"),
                            cloud.groupId("my"), id, int(CloudFolderKind)));
}

TEST_F(CloudRequests, TheCompanyListEndsEvenWhenItFailsOrCannotStart)
{
    const QSignalSpy lists(source(), &VeskContentModelCloudLogic::cloudCompanyAdded);
    const QSignalSpy ends(source(), &VeskContentModelCloudLogic::cloudCompanyListGetFinished);
    cloud.setFault("getCompanyInfoList", "fail");
    source()->loadCloudCompanyList();
    settle();
    // The first load fails at the service; the second is made while signed out. Both must emit the
    // end, and neither a list.
    cloud.setSignedIn(false);
    source()->loadCloudCompanyList();
    settle();
    EXPECT_EQ(lists.size(), 0);
    EXPECT_EQ(ends.size(), 2);
}

TEST_F(CloudRequests, CompaniesComeInTheOrderOfTheReplyAndLeaveWithIt)
{
    QStringList ids;
    QObject::connect(source(), &VeskContentModelCloudLogic::cloudCompanyAdded,
                     [&](const CompanyInfoList &companies) {
                         for (const CompanyInfo &company : companies)
                             ids += company.companyId;
                     });
    // With the service silent, the replies fed in below are the only ones, each under the id of
    // the load just started.
    cloud.setFault("getCompanyInfoList", "silent");
    // The second reply drops b, adds c and names a twice. It is announced as c, a: a comes again
    // although it was known, but once, and b leaves the tree.
    for (const auto &listed : {std::vector{"b", "a"}, std::vector{"c", "a", "a"}}) {
        GetCompanyInfoListResult result;
        for (const char *id : listed)
            result.companies.push_back({id, id, 0});
        source()->loadCloudCompanyList();
        reply("onGetCompanyInfoList", lastRequestId(), result);
    }
    EXPECT_THAT(ids, ElementsAre("b", "a", "c", "a"));
    EXPECT_FALSE(dispatcher()->findCachedItem("0@b"));
    EXPECT_TRUE(dispatcher()->findCachedItem("0@c"));
}

TEST_F(CloudRequests, TheNoLandingRuleIsKnownFromTheStartAndEndsWithTheLogin)
{
    test::setOption("cloud/companyAccount", true);
    test::setOption("cloud/noLanding", true);
    cloud.addFolder("companies/Acme/Sales");
    // Asking for the dispatcher is enough to have the rule fetched; nothing is opened before the
    // flag is checked.
    dispatcher();
    settle();
    EXPECT_TRUE(companyDocNoLandFlag());

    // An unreadable reply must leave the last known rule in force rather than lift it.
    cloud.setFault("batchGetCompanyAccessConfig", "garbage");
    VeskContentModelCloudLogic::updateCompanyDocNoLandFlag();
    settle();
    EXPECT_TRUE(companyDocNoLandFlag());

    // The delay keeps this request under way during the logout, so its late reply must not set the
    // flag again for a login that has ended.
    cloud.setFault("batchGetCompanyAccessConfig", "delay:100");
    VeskContentModelCloudLogic::updateCompanyDocNoLandFlag();
    cloud.setSignedIn(false);
    settle();
    EXPECT_FALSE(companyDocNoLandFlag());
}

TEST_F(CloudRequests, DriveRightsOutliveAnotherCompanysListingButNotTheLogin)
{
    test::setOption("product/docCenter", true);
    test::setOption("cloud/readOnlyGroups", "Archive");
    cloud.addFolder("companies/Acme/Archive");
    cloud.addFolder("companies/Zenith/Sales");
    source()->loadCloudCompanyList();
    settle();
    // Each company is listed in turn; the rights learned for Acme must survive the listing of
    // Zenith.
    for (const QString company : {"Acme", "Zenith"})
        open(company, "companies@virutal_item\\0C@" + cloud.id("companies/" + company));

    using VeskFileListUtil::hasDrivePermissionForPath;
    // The x is no known folder, so the answer has to come from the drive's key at the end of the
    // path.
    EXPECT_FALSE(hasDrivePermissionForPath("x\\" + cloud.key("companies/Acme/Archive")));
    EXPECT_TRUE(hasDrivePermissionForPath("x\\" + cloud.key("companies/Zenith/Sales")));

    // An unreadable reply takes away no rights: both drives remain in the map.
    cloud.setFault("getGroupPermission", "garbage");
    open("Acme", "0C@" + cloud.id("companies/Acme"));
    EXPECT_EQ(dispatcher()->drivePermissionMap().size(), 2);
    cloud.setSignedIn(false);
    // There is no settle before this check, so the map has to be empty as soon as setSignedIn
    // returns.
    EXPECT_THAT(dispatcher()->drivePermissionMap().keys(), IsEmpty());
}

TEST_F(CloudRequests, RecentRecordsArriveWholeOrNotAtAll)
{
    test::setOption("product/docCenter", true);
    cloudservice::recordRecentDocument(test::writeFile("letter.docx"));
    ASSERT_TRUE(dispatcher()->getRecentRecordList(&caller, "onRecords"));
    EXPECT_THAT(takeAnswer(), ElementsAre(true, 1, "letter.docx"));

    // One fault fails the call and the other spoils its reply; the caller gets the same failed,
    // empty answer for both.
    for (const char *fault : {"fail", "garbage"}) {
        cloud.setFault("getRecentRecordList", fault);
        dispatcher()->getRecentRecordList(&caller, "onRecords");
        EXPECT_THAT(takeAnswer(), ElementsAre(false, 0, "")) << fault;
    }
    EXPECT_EQ(VeskCloudUtil::instance()->cloudDocSearch("a", 0, 1, {}, {}, {}), "");
}

TEST_F(CloudRequests, GroupRepliesReachWhoeverRegisteredForThem)
{
    open();
    RenameGroupResult renamed;
    renamed.groupId = cloud.groupId("my").toStdString();
    renamed.name = "Renamed";
    // The first reply under an id uses up its registration, so the same id can serve the three
    // cases of this test in turn.
    dispatcher()->registerPendingCall("id", &caller, "onTeam");
    reply("onRenameGroup", "id", renamed);
    reply("onRenameGroup", "id", renamed); // the caller is forgotten by now
    EXPECT_THAT(takeAnswer(), ElementsAre(true, cloud.key("my")));
    // Besides answering the caller, the reply has renamed the group's item in the tree.
    EXPECT_EQ(dispatcher()->privateSpaceItem()->info.name, "Renamed");

    RemoveGroupMemberResult removed;
    removed.memberId = "7";
    dispatcher()->registerPendingCall("id", &caller, "onMember");
    reply("onRemoveGroupMember", "id", removed);
    EXPECT_THAT(takeAnswer(), ElementsAre(true, "7"));

    GetNseIdPathResult paths;
    paths.entries.push_back({"1@2", "Drafts"});
    dispatcher()->registerPendingCall("id", &caller, "onIdPath");
    reply("onGetNseIdPath", "id", paths);
    // The user id is not among the values of the reply; the bridge adds it.
    EXPECT_THAT(takeAnswer(), ElementsAre(true, "1@2", cloud.userId()));
}

TEST_F(CloudRequests, ASearchIsAnsweredUnderItsIdAlsoWhenItFails)
{
    cloud.addFile("my/Drafts/budget.xlsx");
    cloud.addFile("my/other.docx");
    VeskCloudUtil *util = VeskCloudUtil::instance();
    QMap<QString, CloudDocSearchResult> results;
    QObject::connect(util, &VeskCloudUtil::cloudDocSearchFinished, &caller,
                     [&](const QString &id, const auto &result) { results.insert(id, result); });

    const QString found = util->cloudDocSearch("budget", 0, 500, {}, "mtime", "desc");
    // Set after the first search was sent, so only the second one fails. Both have the same
    // arguments and are under way together, which leaves the id as the only way to tell their
    // results apart.
    cloud.setFault("cloudDocSearch", "fail");
    const QString failed = util->cloudDocSearch("budget", 0, 500, {}, "mtime", "desc");
    settle();
    ASSERT_EQ(results[found].items.size(), 1U);
    EXPECT_EQ(results[found].items.front().name, "budget.xlsx");
    EXPECT_NE(results[failed].state, 0);
}

TEST_F(CloudRequests, AGroupSearchReplyIsReadFromItsJson)
{
    VeskCloudUtil *util = VeskCloudUtil::instance();
    tev::lumo::CompanyGroupSearchResult result;
    QObject::connect(util, &VeskCloudUtil::companyGroupSearchFinished, &caller,
                     [&](const QString &, const auto &emitted) { result = emitted; });
    VRpcResponse response;
    // The bare 1 is no object and is skipped; the group without an id gets 0 and no creator.
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so reading the id as one would
    // give 9007199254740992.
    response.values["groupInfos"] = R"({"total": 2, "groups": [1, {"name": "bare"},
        {"id": 9007199254740993, "member_count": 3, "creator": {"id": 7, "name": "Ann"}}]})";

    util->onCompanyGroupSearchFinish(true, "id", response);
    ASSERT_EQ(result.groups.size(), 2U);
    EXPECT_EQ(result.groups[0].groupId, "0");
    EXPECT_EQ(result.groups[0].creatorId, "");
    EXPECT_EQ(result.groups[1].groupId, "9007199254740993");
    EXPECT_EQ(result.groups[1].creatorId, "7");
    EXPECT_EQ(result.groups[1].memberCount, 3);

    // The response still holds the same JSON, but a failed call must not read it: the total is 0,
    // not 2.
    util->onCompanyGroupSearchFinish(false, "id", response);
    EXPECT_EQ(result.state, tev::lumo::ResultState::FailedOnRpc);
    EXPECT_EQ(result.total, 0);
}

TEST_F(CloudRequests, AListenerCanLoadAsSoonAsItHearsOfTheLogin)
{
    test::setOption("cloud/signedIn", false);
    cloud.addFile("my/a.docx");
    // Connected ahead of the call to list(), so this listener runs before any slot which that call
    // connects to the signal. A load started that early must already count as signed in.
    QObject::connect(VeskCloudUtil::instance(), &VeskCloudUtil::loginStatusChanged, &caller,
                     [&] { request(); });
    list();
    VeskCloudUtil::login();
    settle();
    EXPECT_THAT(names(), ElementsAre("a.docx"));
}

TEST_F(CloudRequests, PushesAreRepublishedOnceHoweverOftenTheServiceStarts)
{
    VeskCloudSvrProxy *service = VeskCloudSvrProxy::instance();
    settle();
    // Announces a further start of the service. If each start connected the pushes anew, the
    // single SocketConnected below would be republished more than once.
    emit service->lumoInited();
    const QSignalSpy connections(service, &VeskCloudSvrProxy::socketConnected);
    emit cloud.events()->SocketConnected();
    EXPECT_EQ(connections.size(), 1);
}

TEST_F(CloudRequests, SecretAndSyncFoldersAreMatchedByWholeElements)
{
    test::setOption("cloud/syncFolders", "/home/me/Sync");
    // Sync2 begins with the same text but is another folder, and so is sync, as case counts.
    EXPECT_TRUE(isInSyncFolder("/home/me/Sync/a.docx"));
    EXPECT_FALSE(isInSyncFolder("/home/me/Sync2/a.docx"));
    EXPECT_FALSE(isInSyncFolder("/home/me/sync/a.docx"));

    // The folder is known by its full name: neither one letter more nor the name without its
    // ending matches.
    const QString secret = cloud.cachePath("my") + "/Secret Folder6Z2T5LuU";
    EXPECT_TRUE(isSecretFolderPath(secret + "/a.docx"));
    EXPECT_FALSE(isSecretFolderPath(secret + "x/a.docx"));
    EXPECT_FALSE(isSecretFolderPath(cloud.cachePath("my") + "/Secret Folder/a.docx"));
}

#include "requests_test.moc"
