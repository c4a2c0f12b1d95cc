// Listings, lookups, search and thumbnails.

#include "servicetest.h"

#include <brulite/paths.h>
#include <cloudservice/standin.h>

#include <QImage>

using testing::ElementsAre;

// Fills a test cloud through its backing folder on disk, asks the service about it as a client
// would and compares the answers with what was put there. The fixture turns a path such as
// "my/Notes" into the group and item ids that a request needs, so the tests speak in paths.
// Changes made straight on disk stand for changes from elsewhere, and the service has to notice
// them by itself. Where an answer may also come as a push, the signal spy is set up before the
// event it has to catch.
TEST_F(CloudService, ListsOnlyWhatCanBeACloudItem)
{
    cloud.addFile("my/Notes/a.docx", "abc");
    cloud.addFolder("my/Notes/Old");
    // On Linux a backslash is an ordinary character in a file name, but the paths the service
    // hands out use it to separate folders, as in "My Cloud Document\\Notes".
    test::writeFile(cloud.backingPath("my/Notes/back\\slash.docx"));
    test::makeFifo(cloud.backingPath("my/Notes/pipe"));
    test::makeLink(cloud.backingPath("my/Notes/outside"), test::homePath());

    auto items = list("my/Notes");
    // Five entries were made, but only the plain file and the folder count. The name with a
    // backslash, the pipe and the link must be left out.
    ASSERT_EQ(items.size(), 2u);
    const lumo::CloudItem &file = items["a.docx"];
    EXPECT_EQ(file.type, "file");
    EXPECT_EQ(file.size, 3);
    EXPECT_EQ(file.fileId, file.id);
    EXPECT_EQ(file.parentId, list("my")["Notes"].id);
    // An item directly below the group's top has "0" as its parent, not the id of the group.
    EXPECT_EQ(list("my")["Notes"].parentId, "0");
    EXPECT_EQ(items["Old"].type, "folder");
    EXPECT_TRUE(brulite::checkIsCloudFile(QString::fromStdString(items["Old"].cache)));
}

TEST_F(CloudService, AFolderThatCannotBeReadIsAFailureAndNotEmpty)
{
    // For a user such as root the mode bits do not apply. The folder would be listed normally and
    // the check below would fail for no good reason.
    if (!test::permissionsApply())
        GTEST_SKIP() << "This user may read every folder";
    cloud.addFolder("my/Locked");
    QFile::setPermissions(cloud.backingPath("my/Locked"), {});
    // Goes round list(), which itself expects state 0.
    EXPECT_NE(client.result<GetInfoListResult>(sendListing("my/Locked")).state, 0);
}

TEST_F(CloudService, ListsGroupsSharesAndCompanies)
{
    const std::string team = cloud.addFolder("teams/Design").toStdString();
    const std::string share = cloud.addFolder("shared/Plans").toStdString();
    const std::string sharedFile = cloud.addFile("shared/memo.docx").toStdString();
    const std::string special = cloud.addFolder("companies/Acme/My Cloud Document").toStdString();
    cloud.addFolder("companies/Acme/Sales");

    const auto groups =
        ask<GetGroupInfoListResult>("getGroupInfoList", "std::string", client.userId()).groups;
    // The user's own space comes first as "special", then the one team. Shares and companies are
    // not mixed in, as they have requests of their own.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].type, "special");
    EXPECT_EQ(std::tie(groups[1].id, groups[1].type), std::tuple(team, "normal"));

    auto linkArg = request<lumo::GetLinkInfoListArg>();
    linkArg.linkType = lumo::LinkType::ShareFolder;
    const auto shares =
        ask<GetLinkInfoListResult>("getLinkInfoList", "GetLinkInfoListArg", linkArg);
    EXPECT_EQ(shares.linkType, lumo::LinkType::ShareFolder);
    ASSERT_EQ(shares.links.size(), 2u);
    // A shared folder is a group and is known by its group id, while a file shared on its own is
    // known by the id in its fileInfo.
    EXPECT_EQ(std::tie(shares.links[0].groupId, shares.links[0].shareType),
              std::tuple(share, "group"));
    EXPECT_EQ(shares.links[1].fileInfo.fileId, sharedFile);

    const auto companies =
        ask<GetCompanyInfoListResult>("getCompanyInfoList", "GetCompanyInfoListArg",
                                      request<lumo::GetCompanyInfoListArg>())
            .companies;
    ASSERT_EQ(companies.size(), 1u);
    auto groupArg = request<lumo::GetCompanyGroupInfoListArg>();
    groupArg.companyId = companies[0].companyId;
    // Both folders below the company count as its groups, "My Cloud Document" as well as "Sales".
    EXPECT_EQ(ask<GetCompanyGroupInfoListResult>("getCompanyGroupInfoList",
                                                 "GetCompanyGroupInfoListArg", groupArg)
                  .groups.size(),
              2u);

    lumo::GetCorpSpecialArg specialArg;
    specialArg.companyId = groupArg.companyId;
    const auto own = ask<GetCorpSpecialResult>("getCorpSpecial", "GetCorpSpecialArg", specialArg);
    // Of those two groups only the one made as "My Cloud Document" is the user's own, and it is
    // typed "corpspecial" rather than "special".
    ASSERT_EQ(own.groups.size(), 1u);
    EXPECT_EQ(std::tie(own.groups[0].id, own.groups[0].type, own.groups[0].companyId),
              std::tuple(special, "corpspecial", groupArg.companyId));
}

TEST_F(CloudService, LookupsEndAtTheFolderInTheWordsOfTheNavigation)
{
    for (const char *file : {"my/Notes/a.docx", "shared/Plans/b.docx", "shared/c.docx",
                             "teams/Design/d.docx", "companies/Acme/Sales/Q1/e.docx"})
        cloud.addFile(file);

    // Each row holds the item asked for, the path at which the lookup ends and one id for every
    // step of that path. A file ends at its folder, so "my/Notes/a.docx" gives the same path and
    // ids as "my/Notes". "teams/Design" has three steps and thus three ids, the first two of them
    // fixed ones for levels that are no real folders.
    const struct
    {
        QString item;
        std::string path;
        QStringList ids;
    } rows[] = {
        {"my", "My Cloud Document", {"0@virutal_item"}},
        {"my/Notes", "My Cloud Document\\Notes", {"0@virutal_item", cloud.key("my/Notes")}},
        {"my/Notes/a.docx", "My Cloud Document\\Notes", {"0@virutal_item", cloud.key("my/Notes")}},
        {"shared/Plans/b.docx", "Shares\\Plans", {"share@virutal_item", cloud.key("shared/Plans")}},
        {"shared/c.docx", "Shares", {"share@virutal_item"}},
        {"teams/Design",
         "My Cloud Document\\团队文档\\Design",
         {"0@virutal_item", "teams@virutal_item", cloud.key("teams/Design")}},
        {"companies/Acme/Sales/Q1/e.docx",
         "Cloud Company\\Acme\\Sales\\Q1",
         {"companies@virutal_item", cloud.key("companies/Acme"), cloud.key("companies/Acme/Sales"),
          cloud.key("companies/Acme/Sales/Q1")}},
    };
    for (const auto &row : rows) {
        const auto byPath = ask<GetCloudFileInfoResult>(
            "getCloudItemInfoByCachePath", "std::string", cloud.cachePath(row.item).toStdString());
        // The lookup by ids and the one by cache path must agree in everything checked here.
        for (const auto &result : {info(groupId(row.item), id(row.item)), byPath}) {
            // The item is still the one asked for, even where path and ids stop at the folder
            // above it.
            EXPECT_EQ(result.itemInfo.id, id(row.item));
            EXPECT_EQ(result.path, row.path);
            EXPECT_EQ(result.ids, row.ids.join('\\').toStdString());
        }
    }

    // An empty fileId asks for the top of the group.
    auto notice = client.result<LumoIpcResult>(client.sendIpc(
        "notifyCloudFolderBrowseMessage", {{"groupId", groupId("teams/Design")}, {"fileId", ""}}));
    EXPECT_EQ(notice.resultMap["cachePath"], cloud.cachePath("teams/Design").toStdString());
}

TEST_F(CloudService, AnIdFollowsItsFileAndNeverPassesToAnother)
{
    const std::string moved = cloud.addFile("my/Notes/a.docx").toStdString();
    const std::string replaced = cloud.addFile("my/Notes/b.docx").toStdString();
    cloud.addFolder("teams/Design");
    // Lets the service see both files under their first names before they are moved behind its
    // back.
    list("my/Notes");

    ASSERT_TRUE(QFile::rename(cloud.backingPath("my/Notes/a.docx"),
                              cloud.backingPath("teams/Design/moved.docx")));
    // Moves the old file out of every group and puts a new one in its place under the same name.
    // An id bound to the path would now lead to the wrong file.
    ASSERT_TRUE(QFile::rename(cloud.backingPath("my/Notes/b.docx"), cloud.backingPath("aside")));
    cloud.addFile("my/Notes/b.docx");

    // The second round runs after a restart, so the ids have to outlast the running service.
    for (int process = 0; process < 2; ++process) {
        // The request still names the group "my" although the file now lies in a team, so the id
        // alone has to find it.
        EXPECT_EQ(info(groupId("my"), moved).itemInfo.name, "moved.docx");
        EXPECT_NE(info(groupId("my"), replaced).state, 0);
        cloudservice::restart();
    }
}

TEST_F(CloudService, NoIdOrPathLeadsOutOfTheCloud)
{
    test::writeFile("secret.docx");
    test::makeLink(cloud.backingPath("my/door"), test::homePath());

    // Each string is tried once as a group id and once as a file id. "door" exists on disk, but as
    // a link that leaves the cloud.
    for (const char *hostile : {"..", "../..", "/", "door", ""}) {
        EXPECT_NE(client.result<GetInfoListResult>(client.sendListing(hostile, "0")).state, 0);
        EXPECT_NE(info(groupId("my"), hostile).state, 0);
    }
    const QString cache = cloud.cachePath("my");
    // The paths climb out with "..", pass through the link, or lie elsewhere altogether. The one
    // ending in "2" merely lengthens the folder's own name, so a bare comparison of prefixes would
    // take it for a path inside.
    for (const QString &path : {cache + "/../../host.log", cache + "/door/secret.docx", cache + "2",
                                test::homePath("secret.docx")}) {
        EXPECT_NE(ask<GetCloudFileInfoResult>("getCloudItemInfoByCachePath", "std::string",
                                              path.toStdString())
                      .state,
                  0);
    }

    // Here "door" is a real folder in the cache, but its counterpart in the cloud is the link. The
    // listing uploads what was saved in the cache, and that upload must not follow the link into
    // the home folder.
    test::writeFile(cache + "/door/planted.docx");
    list("my");
    EXPECT_FALSE(QFile::exists(test::homePath("planted.docx")));
}

TEST_F(CloudService, SearchFindsFilesOfEveryGroupNewestFirst)
{
    int age = 10;
    for (const char *path :
         {"my/Plans/old plan.docx", "teams/Design/PLAN.pdf", "shared/plan.xlsx"}) {
        cloud.addFile(path);
        QFile file(cloud.backingPath(path));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        // The age drops by one with each file: 10 days, then 9, then 8. The last path is therefore
        // the newest, and a search in descending order returns them in reverse.
        file.setFileTime(QDateTime::currentDateTime().addDays(-age--), QFile::FileModificationTime);
    }
    const auto search = [this](const char *text, int offset, int count) {
        lumo::CloudDocSearchArg arg;
        arg.searchName = text;
        arg.order = "desc";
        arg.offset = offset;
        arg.count = count;
        const auto result = ask<CloudDocSearchResult>("cloudDocSearch", "CloudDocSearchArg", arg);
        // Checked on every search, so that finding nothing also has to count as success.
        EXPECT_EQ(result.state, 0);
        return result.items;
    };
    const auto named = [](const char *name) {
        return testing::Field(&CloudDocSearchItem::name, name);
    };

    // The match ignores case and may lie anywhere in the name.
    EXPECT_THAT(search("plan", 0, 500),
                ElementsAre(named("plan.xlsx"), named("PLAN.pdf"), named("old plan.docx")));
    // Skips one hit and takes one, which is the second of the three above.
    EXPECT_THAT(search("plan", 1, 1), ElementsAre(named("PLAN.pdf")));
    EXPECT_THAT(search("nothing", 0, 500), ElementsAre());

    CloudDocSearchItem hit = search("old", 0, 500).at(0);
    EXPECT_EQ(hit.id, id("my/Plans/old plan.docx"));
    // The path names the folder only, while the cache entry below holds the full path of the file.
    EXPECT_EQ(hit.path, "My Cloud Document\\Plans");
    EXPECT_EQ(hit.extraParam["cache"], cloud.cachePath("my/Plans/old plan.docx").toStdString());
}

TEST_F(CloudService, EveryImageGetsAThumbnailByReplyOrPush)
{
    auto arg = request<lumo::GetFileThumbnailArg>();
    const auto wish = [&](const QString &fileId) {
        auto &entry = arg.fileItems.emplace_back();
        entry.groupId = groupId("my");
        entry.fileId = fileId.toStdString();
        entry.width = entry.height = 48;
    };
    // This file holds no image. It is wished for first, so it also shows that one failure does not
    // stop the others.
    wish(cloud.addFile("my/broken.png"));
    for (int i = 0; i < 70; ++i)
        wish(cloud.addImage(QString("my/%1.png").arg(i), {96, 48}));

    // Has to listen before the request is sent, or early pushes would be lost.
    const QSignalSpy pushes(cloud.events(), &VLumoEventObject::signal_notifyFileThumbnail);
    auto all =
        ask<GetFileThumbnailResult>("getFileThumbnail", "GetFileThumbnailArg", arg).thumbnails;
    ASSERT_TRUE(cloud.waitUntilIdle());
    // The reply may carry only some of the thumbnails and the pushes bring the rest. Appending
    // them in order of arrival keeps the order of the wishes.
    for (const QVariantList &push : pushes) {
        const auto more = push[0].value<NotifyFileThumbnailArg>().thumbnails;
        all.insert(all.end(), more.begin(), more.end());
    }

    // 71 were wished for, and the broken one yields no entry.
    ASSERT_EQ(all.size(), 70u);
    EXPECT_EQ(all.back().fileId, id("my/69.png"));
    // The thumbnail is fitted into 48 x 48 with its proportions kept, so 96 x 48 is halved to 48 x
    // 24.
    EXPECT_EQ(QImage(QString::fromStdString(all.back().localPath)).size(), QSize(48, 24));
}

TEST_F(CloudService, AChangeFromElsewhereToAListedFolderIsPushed)
{
    test::setOption("cloud/pushChanges", true);
    cloud.addFolder("my/Notes");
    // The folder has to be listed before the change, as the push concerns folders the client has
    // been shown.
    list("my/Notes");

    const QSignalSpy pushes(cloud.events(), &VLumoEventObject::signal_notifyFileAction);
    cloud.addFile("my/Notes/new.docx");
    ASSERT_TRUE(test::waitFor([&] { return !pushes.isEmpty(); }));
    EXPECT_EQ(pushes[0][0].value<NotifyFileActionArg>().entries.at(0).parentId, id("my/Notes"));
}

TEST_F(CloudService, TheSampleCloudOnlyFillsAProfileWithoutOne)
{
    // The fixture's profile already has a cloud, though an empty one, and seeding must not add to
    // it.
    cloudservice::seedSampleCloud();
    EXPECT_TRUE(names("my").empty());

    ASSERT_TRUE(QDir(cloud.backingPath({})).removeRecursively());
    // A missing cloud is listed as empty and not as a failure, since names() expects state 0.
    EXPECT_TRUE(names("my").empty());
    cloudservice::seedSampleCloud();
    EXPECT_FALSE(names("my").empty());
}
