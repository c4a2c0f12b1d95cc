#include "treetest.h"

#include "cloud/veskcloudutil.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "widgets/vesklitebutton.h"

using namespace DialogKey;
using namespace VeskFileListUtil;

namespace {

const QString OpenCaller = "FD_Tev_OpenFileMenu";
const QString SaveCaller = "FD_Tev_SaveFile";
const QString OtherCaller = "FD_InsertPicture";

class FirstLocation : public TreeTest
{
protected:
    // Remembers "my/Notes" as a folder, or by its file id under a name that it has lost since.
    void rememberNotes(int type, bool byFileId)
    {
        const QString id = "0@virutal_item\\" + cloud.key("my/Notes");
        if (byFileId)
            remember(type, mine + "\\Old", id, cloud.groupId("my/Notes"), cloud.id("my/Notes"));
        else
            remember(type, notes, id);
    }

    void clickOriginButton()
    {
        for (VeskLiteButton *button : tree->findChildren<VeskLiteButton *>()) {
            if (button->isVisible())
                button->click();
        }
    }

    const QString mine = myCloudDocumentName();
    const QString notes = mine + "\\Notes";
    const QString work = test::makeFolder("work");
    const QString report = test::writeFile("work/report.docx");
};

TEST_F(FirstLocation, DependsOnTheCaller)
{
    const struct
    {
        int type;
        QVariantMap options;
        QString expected;
    } cases[] = {
        {OpenDialog, {}, Recent},
        {OpenDialog, {{IsShowRecentTab, false}}, LocationIdentifier::LocalRootDir},
        {OpenDialog, {{DefaultInitialDir, true}}, LocationIdentifier::LocalRootDir},
        {OpenDialog, {{CloudAsInitialDir, true}}, mine},
        {OpenDialog, {{BusinessFrom, OpenCaller}, {InitialDir, work}}, Recent},
        {OpenDialog, {{BusinessFrom, OtherCaller}, {InitialDir, report}}, work},
        {OpenDialog, {{BusinessFrom, OtherCaller}, {InitialDir, work + "/missing"}}, work},
        {OpenDialog, {{BusinessFrom, OtherCaller}, {InitialDir, work + "/no/such"}}, Recent},
        {SaveDialog, {}, desktop},
        {SaveDialog, {{BusinessFrom, SaveCaller}, {InitialDir, work}}, mine},
        {SaveDialog, {{BusinessFrom, OtherCaller}, {InitialDir, report}}, work},
        {SaveDialog, {{BusinessFrom, "FD_Tev_SaveStyleSet"}, {CloudAsInitialDir, true}}, desktop},
    };
    for (const auto &[type, options, expected] : cases) {
        start(type, options);
        EXPECT_EQ(firstRequest(), expected) << testing::PrintToString(QVariant(options));
    }
}

TEST_F(FirstLocation, SignedOutOnlyASaveHeedsTheWishForTheCloud)
{
    cloud.setSignedIn(false);
    open({{CloudAsInitialDir, true}});
    EXPECT_EQ(firstRequest(), Recent);
    save({{CloudAsInitialDir, true}});
    EXPECT_EQ(firstRequest(), mine);
}

TEST_F(FirstLocation, IsTheRememberedFolderWhileThatExists)
{
    remember(SaveDialog, work);
    save({{BusinessFrom, SaveCaller}});
    EXPECT_EQ(firstRequest(), work);
    EXPECT_TRUE(tree->isLastSavePosition(work + '/', {}));

    ASSERT_TRUE(QDir(work).removeRecursively());
    save({{BusinessFrom, SaveCaller}});
    EXPECT_EQ(firstRequest(), desktop);
}

TEST_F(FirstLocation, IsTheHomeFolderWithoutADesktop)
{
    ASSERT_TRUE(QDir().rmdir(desktop));
    save();
    EXPECT_EQ(firstRequest(), QDir::homePath());
    EXPECT_FALSE(rows().contains("My Desktop"));
    EXPECT_FALSE(QFile::exists(desktop));
}

TEST_F(FirstLocation, IsTheRememberedCloudFolderWhileThatExists)
{
    cloud.addFolder("my/Notes");
    rememberNotes(OpenDialog, false);
    open();
    EXPECT_EQ(firstRequest(), notes);
    EXPECT_EQ(highlight(), mine);
}

TEST_F(FirstLocation, FallsBackWhenTheRememberedCloudFolderIsGone)
{
    cloud.addFolder("my/Notes");
    rememberNotes(OpenDialog, false);
    rememberNotes(SaveDialog, true);
    ASSERT_TRUE(QDir().rmdir(cloud.backingPath("my/Notes")));
    open();
    EXPECT_EQ(firstRequest(), Recent);
    save();
    EXPECT_EQ(firstRequest(), desktop);
}

TEST_F(FirstLocation, FollowsARenameInTheCloudAndStoresIt)
{
    cloud.addFolder("my/Notes");
    cloud.setFault("getCloudFileInfo", "delay:300");
    rememberNotes(SaveDialog, true);
    save();
    EXPECT_EQ(firstRequest(), notes);
    EXPECT_EQ(loadLastLocation({}).value(LastLocationKey::Path), notes);
}

TEST_F(FirstLocation, AnUnreadableReplyOfTheDocumentCentreCountsAsGone)
{
    cloud.addFolder("my/Notes");
    cloud.setFault("getCloudFileInfo", "silent");
    rememberNotes(SaveDialog, true);
    save();
    ASSERT_TRUE(QMetaObject::invokeMethod(tree.get(), "slot_getLastCloudFileInfo",
                                          Q_ARG(bool, true), Q_ARG(QString, "1"),
                                          Q_ARG(std::string, "garbage")));
    EXPECT_EQ(firstRequest(), desktop);
}

TEST_F(FirstLocation, IsTheCloudFolderOfACachedDocument)
{
    cloud.addFile("my/Notes/a.docx");
    const QVariantMap options{{BusinessFrom, OtherCaller},
                              {InitialDir, cloud.cachePath("my/Notes")}};
    save(options);
    EXPECT_EQ(firstRequest(), notes);

    QSignalSpy jumps(tree.get(), &VeskNavigationTree::signalJumpToLastSavePosition);
    clickOriginButton();
    ASSERT_TRUE(jumps.wait());
    EXPECT_EQ(jumps.first().first(), notes);
}

TEST_F(FirstLocation, ALateReplyDoesNotTakeTheUserAway)
{
    cloud.addFolder("my/Notes");
    cloud.setFault("getCloudFileInfo", "delay:1200");
    rememberNotes(SaveDialog, true);
    save();
    QSignalSpy chosen(tree.get(), &VeskNavigationTree::sigInitRecentFilter);
    ASSERT_TRUE(chosen.wait());
    tree->informLocationChanged(work, {});
    ASSERT_TRUE(cloud.waitUntilIdle());
    EXPECT_EQ(requests, QStringList());
}

TEST_F(FirstLocation, ALateCompanyListDoesNotTakeTheUserAway)
{
    cloud.addFolder("companies/Acme/Sales");
    cloud.setFault("getCompanyInfoList", "delay:300");
    save();
    click("Documents");
    ASSERT_TRUE(waitForRow("Acme"));
    EXPECT_EQ(requests, QStringList{documents});
    EXPECT_EQ(highlight(), "Documents");
}

TEST_F(FirstLocation, IsChosenAlthoughTheCompanyListFailsOrNeverComes)
{
    for (const char *fault : {"fail", "silent"}) {
        cloud.setFault("getCompanyInfoList", fault);
        save({{BusinessFrom, OtherCaller}, {InitialDir, work}});
        EXPECT_EQ(firstRequest(), work) << fault;
    }
}

TEST_F(FirstLocation, IsChosenAlthoughALookUpIsNeverAnswered)
{
    cloud.addFile("my/Notes/a.docx");
    cloud.setFault("getCloudFileInfo", "silent");
    rememberNotes(SaveDialog, true);
    save();
    EXPECT_EQ(firstRequest(), desktop);

    cloud.setFault("getCloudItemInfoByCachePath", "silent");
    save({{BusinessFrom, OtherCaller}, {InitialDir, cloud.cachePath("my/Notes/a.docx")}});
    EXPECT_EQ(firstRequest(), mine);
}

TEST_F(FirstLocation, AnOverdueReplyReplacesTheStandInUnlessTheUserWorksInIt)
{
    cloud.addFolder("my/Notes");
    cloud.setFault("getCloudFileInfo", "silent");
    GetCloudFileInfoResult reply;
    reply.itemInfo.groupId = cloud.groupId("my/Notes").toStdString();
    reply.itemInfo.id = cloud.id("my/Notes").toStdString();
    reply.path = notes.toStdString();
    reply.ids = "0@virutal_item\\" + cloud.key("my/Notes").toStdString();

    for (const bool typed : {false, true}) {
        rememberNotes(SaveDialog, true);
        save();
        ASSERT_EQ(firstRequest(), desktop);
        if (typed)
            QTest::keyClick(tree.get(), Qt::Key_A);
        ASSERT_TRUE(QMetaObject::invokeMethod(tree.get(), "slot_getLastCloudFileInfo",
                                              Q_ARG(bool, true), Q_ARG(QString, "1"),
                                              Q_ARG(GetCloudFileInfoResult, reply)));
        EXPECT_EQ(requests.last(), typed ? desktop : notes);
    }
}

TEST_F(FirstLocation, ANewLoginLeadsToTheCloudAlthoughItsCompaniesNeverCome)
{
    cloud.setSignedIn(false);
    save();
    ASSERT_EQ(firstRequest(), desktop);
    cloud.setFault("getCompanyInfoList", "silent");
    cloud.setSignedIn(true);
    EXPECT_TRUE(test::waitFor([&] { return requests.last() == mine; }));
}

TEST_F(FirstLocation, ALateOriginDoesNotTakeTheUserAway)
{
    cloud.addFile("my/Notes/a.docx");
    cloud.setFault("getCloudItemInfoByCachePath", "delay:200");
    save({{BusinessFrom, SaveCaller}, {InitialDir, cloud.cachePath("my/Notes/a.docx")}});
    firstRequest();
    QSignalSpy jumps(tree.get(), &VeskNavigationTree::signalJumpToLastSavePosition);
    clickOriginButton();
    click("Documents");
    ASSERT_TRUE(cloud.waitUntilIdle());
    EXPECT_EQ(cloud.requestCount("getCloudItemInfoByCachePath"), 1);
    EXPECT_EQ(jumps.size(), 0);
}

TEST_F(FirstLocation, OnlyARealChangeOfLoginLeadsToTheCloud)
{
    save({{BusinessFrom, OtherCaller}, {InitialDir, work}});
    emit VeskCloudUtil::instance()->loginStatusChanged();
    EXPECT_EQ(firstRequest(), work);

    cloud.setSignedIn(false);
    ASSERT_TRUE(test::waitFor([&] { return requests.last() == mine; }));
    click("Documents");
    cloud.setSignedIn(true);
    EXPECT_TRUE(test::waitFor([&] { return requests.last() == mine; }));
}

TEST_F(FirstLocation, AFirstOverseasDialogStartsInTheCloud)
{
    test::setOption("product/overseas", true);
    open();
    EXPECT_EQ(firstRequest(), mine);
}

TEST_F(FirstLocation, TheOriginButtonLeadsToTheDocumentsFolder)
{
    save({{BusinessFrom, SaveCaller}, {InitialDir, report}});
    params.setValue(InitialDir, {});
    QSignalSpy jumps(tree.get(), &VeskNavigationTree::signalJumpToLastSavePosition);
    clickOriginButton();
    ASSERT_TRUE(test::waitFor([&] { return jumps.size() == 1; }));
    EXPECT_EQ(jumps.first().first(), work);
}

TEST(EntryLocation, PutsTheCloudsPathsIntoTheEntriesWords)
{
    const QString companies = "companies@virutal_item";
    const QString special = companies + "\\special_group@virutal_item";
    const struct
    {
        Location reported;
        bool companyAccount;
        Location expected;
    } cases[] = {
        {{companyWord() + "\\Acme\\Sales", companies + "\\0@1\\0@2"},
         false,
         {cloudCompanyName() + "\\Acme\\Sales", companies + "\\0@1\\0@2"}},
        {{companyWord() + "\\Acme\\Sales", companies + "\\0@1\\0@2"},
         true,
         {cloudTeamName() + "\\Sales", companies + "\\0@1\\0@2"}},
        {{companyWord() + "\\Acme\\Own\\Notes", special + "\\0@1\\0@2\\3@2"},
         true,
         {myCloudDocumentName() + "\\Notes", companies + "\\0@1\\0@2\\3@2"}},
        {{shareFolderDisplayPath() + "\\Plans",
          "share@virutal_item\\sharefolder@virutal_item\\0@4"},
         false,
         {sharesName() + "\\Plans", "share@virutal_item\\0@4"}},
    };
    for (const auto &[reported, companyAccount, expected] : cases) {
        const Location location = toEntryLocation(reported, companyAccount);
        EXPECT_EQ(location.path, expected.path);
        EXPECT_EQ(location.id, expected.id);
    }
}

} // namespace
