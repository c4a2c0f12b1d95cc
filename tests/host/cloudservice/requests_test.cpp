// How requests and replies travel, whatever they ask for.

#include "servicetest.h"

#include <brulite/vcoreapplication.h>
#include <brulite/vsettings.h>
#include <cloudservice/standin.h>
#include <cloudservice/vdoccenterservice.h>
#include <messages/codec.h>
#include <messages/pmx_types.h>

#include <QElapsedTimer>

using testing::ElementsAre;
using testing::HasSubstr;

// Checks the path of a request itself: its id, the order and time of its reply, the faults that
// can be set for a method and the signals around signing in. A call returns an id at once, and the
// reply reaches the client only when events are processed later. Several tests therefore look for
// silence straight after a call and then wait until the service is idle. The document centre tests
// send thrift arguments by a second route and decode the records that come back.
TEST_F(CloudService, RepliesComeLaterAndInOrderUnderIdsThatSortAsText)
{
    QStringList sent;
    // Twelve ids go past a single digit, where plain numbers would fail, since "10" sorts before
    // "9" as text.
    for (int i = 0; i < 12; ++i)
        sent.append(sendListing("my"));
    client.proxy.asyncCall("getLoginInfo", {}, &client, "onReply");
    EXPECT_TRUE(client.replies.isEmpty());
    ASSERT_TRUE(cloud.waitUntilIdle());

    QStringList answered;
    for (const auto &reply : qAsConst(client.replies)) {
        // Leaves out the reply to getLoginInfo, which holds another type of record.
        if (reply.record.canConvert<GetInfoListResult>())
            answered.append(reply.requestId);
    }
    EXPECT_EQ(answered, sent);
    // Searches for a neighbour that is not greater than the one before it. Finding none means the
    // ids strictly rise, so there are no duplicates either.
    EXPECT_EQ(std::adjacent_find(sent.begin(), sent.end(), std::greater_equal<>()), sent.end());
    EXPECT_EQ(cloud.requestCount("getInfoList"), 12);
}

TEST_F(CloudService, WorkIsDoneForAReceiverThatIsGoneOrNeverWas)
{
    auto arg = request<lumo::CreateFolderArg>();
    arg.groupId = groupId("my");
    arg.parentId = "0";
    arg.folderName = "first";
    // The client is a temporary that is gone at the end of this statement, before any reply can
    // reach it.
    test::CloudClient().send("createFolder", "CreateFolderArg", arg);
    arg.folderName = "second";
    // Sent without a receiver. A request that changes something must still be carried out.
    client.proxy.asynCallEx("createFolder", QGenericArgument("CreateFolderArg", &arg));
    EXPECT_THAT(names("my"), ElementsAre("first", "second"));

    // Clears away earlier work, so that the check below concerns the query alone.
    ASSERT_TRUE(cloud.waitUntilIdle());
    const lumo::GetCloudFileInfoArg query;
    client.proxy.asynCallEx("getCloudFileInfo", QGenericArgument("GetCloudFileInfoArg", &query));
    EXPECT_TRUE(cloudservice::isIdle()) << "a query that nobody awaits must cost nothing";
}

TEST_F(CloudService, MistakenCallsAreNotSentOrAreLogged)
{
    const std::string text;
    // An unknown method and a known one with the wrong argument type both give an empty id, which
    // means that nothing was sent.
    EXPECT_EQ(client.send("noSuchMethod", "std::string", text), "");
    EXPECT_EQ(client.send("getInfoList", "std::string", text), "");

    const test::ExpectedWarning noSlot("No such method");
    // The request itself is valid and is sent. The missing slot is noticed only on delivery, so
    // the expected warning has to cover the wait as well.
    client.proxy.asyncCall("getLoginInfo", {}, &client, "onMisspelt");
    ASSERT_TRUE(cloud.waitUntilIdle());
    EXPECT_THAT(
        test::Cloud::log().toStdString(),
        HasSubstr("found no slot test::CloudClient::onMisspelt(bool,QString,VRpcResponse)"));
}

TEST_F(CloudService, AFaultyRequestIsNotCarriedOut)
{
    cloud.addFile("my/a.docx");

    cloud.setFault("remove", "fail");
    const auto failed = client.replyTo(sendRemove("my/a.docx"));
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.record.value<RemoveResult>().state, 0);

    // The reply arrives but its record is unusable, and the client must see that as a failure too.
    cloud.setFault("remove", "garbage");
    EXPECT_NE(client.result<RemoveResult>(sendRemove("my/a.docx")).state, 0);

    // The request gets an id but no reply. Unlike a stalled download, it does not keep the service
    // from becoming idle.
    cloud.setFault("remove", "silent");
    EXPECT_NE(sendRemove("my/a.docx"), "");
    ASSERT_TRUE(cloud.waitUntilIdle());
    // Counted before names(), whose listing adds a reply of its own.
    EXPECT_EQ(client.replies.size(), 2);
    EXPECT_THAT(names("my"), ElementsAre("a.docx"));
}

TEST_F(CloudService, ADelayedReplyIsOvertaken)
{
    QElapsedTimer clock;
    clock.start();
    cloud.setFault("getInfoList", "delay:500");
    const QString slow = sendListing("my");
    // Lifting the fault must not hurry the first request, whose delay was fixed when it was sent.
    cloud.setFault("getInfoList", {});
    const QString fast = sendListing("my");

    client.replyTo(slow);
    // Allows the timer to fire up to 10 ms early.
    EXPECT_GE(clock.elapsed(), 490);
    EXPECT_EQ(client.replies.first().requestId, fast);
}

TEST_F(CloudService, SigningInIsSignalledOnceAndOpensTheCloud)
{
    cloud.setSignedIn(false);
    EXPECT_EQ(client.result<GetInfoListResult>(sendListing("my")).state,
              lumo::ResultState::FailedOnNotLogined);

    // A second proxy that does not sign in itself, to show that the signals reach every proxy.
    VCloudSvrProxy other;
    const QSignalSpy ready(&other, &VCloudSvrProxy::lumoInited);
    const QSignalSpy changes(&other, &VCloudSvrProxy::loginStatusChanged);
    client.proxy.login(AdType::None, {}, {});
    // Signing in twice before any event is processed must still give one signal of each kind.
    client.proxy.login(AdType::None, {}, {});
    EXPECT_TRUE(ready.isEmpty() && changes.isEmpty());
    EXPECT_TRUE(names("my").empty());
    ASSERT_TRUE(cloud.waitUntilIdle());
    EXPECT_EQ(ready.size(), 1);
    EXPECT_EQ(changes.size(), 1);

    // Filled by hand, since request() would enter the signed-in user's id.
    lumo::GetCompanyInfoListArg stranger;
    stranger.userId = "7";
    EXPECT_EQ(ask<GetCompanyInfoListResult>("getCompanyInfoList", "GetCompanyInfoListArg", stranger)
                  .state,
              lumo::ResultState::FailedOnAccountChanged);
}

TEST_F(CloudService, KeepsTheAccountsSettingsAndItsCompanysRules)
{
    cloud.addFile("my/Notes/a.docx", "12345");
    const QString company = cloud.addFolder("companies/Acme");
    // One more than the five bytes stored above, so that used and total space cannot be mixed up
    // unnoticed.
    test::setOption("cloud/totalSpace", 6);
    test::setOption("cloud/companyAccount", true);
    test::setOption("cloud/noLanding", true);

    client.proxy.asyncCall("changeRoamingMode", {"auto", "true", ""});
    auto config = client.result<LumoIpcResult>(
        client.sendIpc("batchGetCompanyAccessConfig", {{"actions", "not_landing"}}));
    // The option forbids landing, so the answer for that action is allow: false.
    EXPECT_EQ(config.resultMap["actions"], R"([{"action":"not_landing","allow":false}])");
    // The settings are written in the background and may only be read once this is done.
    ASSERT_TRUE(cloud.waitUntilIdle());

    VTEVCloudSettings settings;
    settings.beginGroup("usercenter/" + cloud.userId());
    EXPECT_EQ(settings.value("usedsize").toInt(), 5);
    EXPECT_EQ(settings.value("totalsize").toInt(), 6);
    EXPECT_EQ(settings.value("roamingmode").toString(), "auto");

    VLumoIpcLoginCache login;
    client.proxy.getUserLoginInfo(&login);
    EXPECT_TRUE(login.companyAccess);
    EXPECT_EQ(login.companyId, company);
}

// Switches the document centre on for each test and off again afterwards, so that other tests run
// without it.
class DocCenter : public CloudService
{
protected:
    DocCenter() { test::setOption("product/docCenter", true); }
    ~DocCenter() override { test::setOption("product/docCenter", {}); }

    template <typename Result>
    std::optional<Result> call(const QString &method, const apache::thrift::TBase &arg)
    {
        // The reply is a string holding an encoded record. If it cannot be decoded, the result is
        // an empty optional, and value() then makes the test fail.
        VDocCenterService *service = VCoreApplication::instance()->getDocCenterService();
        return messages::decode<Result>(
            client.result<std::string>(service->call(method, &arg, &client, "onReply")));
    }

    auto recent()
    {
        return call<pmx::GetRecentRecordListResult>("getRecentRecordList",
                                                    pmx::GetRecentRecordListArg());
    }
};

TEST_F(DocCenter, ListsRecentDocumentsUnderTheirPresentNames)
{
    const QString fileId = cloud.addFile("my/a.docx");
    cloudservice::recordRecentDocument(test::writeFile("local.docx"));
    // This file does not exist, so its record must not be listed.
    cloudservice::recordRecentDocument(test::homePath("gone.docx"));
    cloudservice::recordRecentDocument(cloud.cachePath("my/a.docx"));
    // Renamed after it was recorded, so the list has to look up the present name by id and not
    // repeat the stored path.
    rename("my/a.docx", "b.docx");

    const auto records = recent().value().recordList;
    ASSERT_EQ(records.size(), 2u);
    // Recorded last and therefore listed first.
    EXPECT_EQ(records[0].fileName, "b.docx");
    EXPECT_EQ(records[0].fileId, fileId.toStdString());
    EXPECT_EQ(records[1].fileAbsPath, test::homePath("local.docx").toStdString());

    lumo::DelRoamingRecordArg forget;
    forget.fileId = records[0].fileId;
    client.proxy.asynCallEx("delRoamingFileRecord",
                            QGenericArgument("DelRoamingRecordArg", &forget));
    // Only the record is dropped, and the document stays in the cloud.
    EXPECT_EQ(recent().value().recordList.size(), 1u);
    EXPECT_THAT(names("my"), ElementsAre("b.docx"));

    cloud.setFault("getRecentRecordList", "garbage");
    EXPECT_FALSE(recent());
}

TEST_F(DocCenter, TellsWhichDrivesTakeUploads)
{
    test::setOption("cloud/readOnlyGroups", "Archive");
    pmx::GetGroupPermissionArg arg;
    // The unknown drive is left out of the answer, and the other two keep their order.
    arg.driveIds = {cloud.addFolder("teams/Archive").toStdString(), "unknown",
                    cloud.addFolder("teams/Design").toStdString()};

    const auto drives =
        call<pmx::GetGroupPermissionResult>("getGroupPermission", arg).value().permInfos;
    ASSERT_EQ(drives.size(), 2u);
    EXPECT_FALSE(drives[0].permInfo.bUpload);
    EXPECT_TRUE(drives[1].permInfo.bUpload);
}
