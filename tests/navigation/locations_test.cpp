/*
 * Checks which rows the navigation tree offers for given options, editions and logins, and how
 * clicks, rebuilds and locations decide the highlighted row. Most tests set the options and the
 * cloud's contents, build a tree with open() or save(), wait for its first request or for a row,
 * and then compare row names or recorded requests. Options that the tree reads while it is built
 * must be set before that call. The last test needs no tree: it asks rowOfLocation directly about
 * a list made by hand.
 */
#include "treetest.h"

#include "cloud/cloudaccount.h"
#include "cloud/veskcloudproxy.h"
#include "navigation/locations/locationentries.h"
#include "veskfilelist/util/cloudnames.h"

using namespace DialogKey;
using namespace VeskFileListUtil;

namespace {

using Locations = TreeTest;

// The lists above and below bring their own separators, so a missing "-" in an expectation is a
// real difference in the rows.
QStringList withLocalRows(const QStringList &above, const QStringList &below = {})
{
    return above + QStringList{thisPcName(), "My Desktop", "Documents"} + below;
}

TEST_F(Locations, FollowTheCallersOptions)
{
    const QString recent = recentVisitName();
    const QString mine = myCloudDocumentName();
    const QString shares = shareFolderName();
    // start() turns the tabs on by default, so a case names only what departs from that. With the
    // local tab hidden, its separator goes too.
    const std::pair<QVariantMap, QStringList> cases[] = {
        {{}, withLocalRows({recent, mine, shares, "-"})},
        {{{IsHideLocalTab, true}}, {recent, mine, shares}},
        {{{IsShowRecentTab, false}, {IsShowCloudTab, false}, {IsShowShareFolderTab, false}},
         withLocalRows({})},
        {{{ShowRavixPictureBtnParam, R"({"BtnName": "Stock", "BtnVisible": true})"}},
         withLocalRows({recent, mine, shares, "-"}, {"-", "Stock"})},
    };
    for (const auto &[options, expected] : cases) {
        open(options);
        firstRequest();
        EXPECT_EQ(rows(), expected);
    }
    // A save dialog has no row for recent files, although the option for it is still on.
    save();
    EXPECT_EQ(rows(), withLocalRows({mine, shares, "-"}));
}

TEST_F(Locations, OverseasOffersOtherCloudsInPlaceOfShares)
{
    test::setOption("product/overseas", true);
    save();
    EXPECT_EQ(rows(), withLocalRows({myCloudDocumentName(), "-"}, {"Google", "Dropbox"}));

    QSignalSpy otherCloud(tree.get(), &VeskNavigationTree::thirdCloudFilesRequested);
    click("Dropbox");
    ASSERT_EQ(otherCloud.size(), 1);
    // The signal carries the lower-case key of the provider, not the name shown in the row.
    EXPECT_EQ(otherCloud.first().first(), "dropbox");
}

TEST_F(Locations, TheEnterpriseEditionOffersNoPictureStore)
{
    test::setOption("product/enterprise", true);
    // The same parameter adds a separator and "Stock" in FollowTheCallersOptions; here both must
    // be absent.
    save({{ShowRavixPictureBtnParam, R"({"BtnName": "Stock", "BtnVisible": true})"}});
    EXPECT_EQ(firstRequest(), desktop);
    EXPECT_EQ(rows(), withLocalRows({myCloudDocumentName(), shareFolderName(), "-"}));
}

TEST_F(Locations, CompaniesComeAndGoWithTheLogin)
{
    cloud.addFolder("companies/Acme/Sales");
    save();
    const QStringList personal{myCloudDocumentName(), shareFolderName()};
    const QStringList withCompany = withLocalRows(personal + QStringList{"-", "Acme", "-"});
    // The company arrives from the cloud after save() has returned, so the rows are not compared
    // before it is there.
    ASSERT_TRUE(waitForRow("Acme"));
    EXPECT_EQ(rows(), withCompany);
    EXPECT_TRUE(tree->isCompanyLocationPath("Acme\\Sales"));
    // A company name has to match a whole path element; "Acme report" merely begins with it.
    EXPECT_FALSE(tree->isCompanyLocationPath("Acme report"));

    cloud.setSignedIn(false);
    ASSERT_TRUE(test::waitFor([&] { return !rows().contains("Acme"); }));
    EXPECT_EQ(rows(), withLocalRows(personal + QStringList{"-"}));

    cloud.setSignedIn(true);
    ASSERT_TRUE(waitForRow("Acme"));
    EXPECT_EQ(rows(), withCompany);
}

TEST_F(Locations, ASecondLoginSignalDoesNotDoubleACompanyAccountsRows)
{
    test::setOption("cloud/companyAccount", true);
    cloud.addFolder("companies/Acme/My Cloud Document");
    save({{CloudAsInitialDir, true}});
    EXPECT_EQ(firstRequest(), myCloudDocumentName());
    const QStringList expected = withLocalRows({myCloudDocumentName(), cloudTeamName(), "-"});
    EXPECT_EQ(rows(), expected);

    // Made after the first load, so that the wait below can only be met by the refresh that the
    // second signal causes.
    QSignalSpy refreshed(model, &VeskLocationListSpecialModel::companyInfoRefreshed);
    emit VeskCloudProxy::instance()->userLoginStatusChange(true);
    ASSERT_TRUE(refreshed.wait());
    // Rows added twice by a late answer would be in the list by the time the cloud is idle.
    ASSERT_TRUE(cloud.waitUntilIdle());
    EXPECT_EQ(rows(), expected);
}

TEST_F(Locations, TheHighlightSurvivesARebuildOfItsRow)
{
    open();
    firstRequest();
    click("Documents");
    // The repeated id 1 must give one row and the empty id none. The new row goes in above the
    // local ones, so "Documents" moves down and a highlight kept by row number would land
    // elsewhere.
    model->onCloudCompanyInfoAccquired({{"1", "Acme"}, {"1", "Acme"}, {"", "Nameless"}});
    EXPECT_EQ(rows().count("Acme"), 1);
    EXPECT_FALSE(rows().contains("Nameless"));
    EXPECT_EQ(highlight(), "Documents");
}

TEST_F(Locations, OnlyALeftClickOnAnEntryMovesTheHighlight)
{
    open();
    firstRequest();
    click("My Desktop");
    // Drops the requests made so far, so that the list stays empty unless one of the actions below
    // navigates.
    requests.clear();

    click("-");
    click("Documents", Qt::RightButton);
    click("Documents", Qt::MiddleButton);
    // Press and release on different rows are no click on either of them.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, centerOf("Documents"));
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, centerOf(thisPcName()));
    QTest::keyClick(view, Qt::Key_Down);
    QTest::keyClick(view, Qt::Key_Home);
    EXPECT_EQ(highlight(), "My Desktop");
    EXPECT_EQ(requests, QStringList());

    // In Qt's extended selection a click with Control takes the selection off a selected row; here
    // the row must stay highlighted.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::ControlModifier,
                      centerOf("My Desktop"));
    EXPECT_EQ(highlight(), "My Desktop");
}

TEST_F(Locations, LocalEntriesTakeNoClickWhenTheCompanyForbidsSavingThere)
{
    test::setOption("cloud/companyAccount", true);
    test::setOption("cloud/noLanding", true);
    cloud.addFolder("companies/Acme/My Cloud Document");
    save();
    EXPECT_EQ(firstRequest(), myCloudDocumentName());
    // Without the flag the click below would prove nothing, so the test stops here if it is not
    // set.
    ASSERT_TRUE(companyDocNoLandFlag());

    click("Documents");
    // The single element is the first request from above; the click has added none.
    EXPECT_EQ(requests, QStringList{myCloudDocumentName()});
    EXPECT_EQ(highlight(), myCloudDocumentName());
}

TEST_F(Locations, TheEntryOfALocationIsFoundByWholeElements)
{
    const auto pin = [](const QString &path) {
        FileInfo record;
        record.kind = LocalFolderKind;
        record.setFilePath(path);
        return LocationEntry::favorite(record);
    };
    // The values are the positions in entries below, so both lists must keep the same order.
    enum { Acme, AcmeLabs, Documents, PinnedTasks, PinnedRoot, None = -1 };
    const FileInfoList entries{
        LocationEntry::company({"12", "Acme"}), LocationEntry::company({"123", "Acme Labs"}),
        LocationEntry::documents(documents), pin(documents + "/tasks"), pin("/")};
    // Documents with "-old" appended shares only its first letters with Documents, so the pinned
    // root takes it. A pin matches its own folder, but tasks/b belongs to Documents. Ids too are
    // compared by element: 0@1234 is neither 0@12 nor 0@123.
    const std::pair<Location, int> cases[] = {
        {{documents + "/a", {}}, Documents},
        {{documents + "-old", {}}, PinnedRoot},
        {{documents + "/tasks", {}}, PinnedTasks},
        {{documents + "/tasks/b", {}}, Documents},
        {{"Acme\\Sales", "companies@virutal_item\\0@12\\0@7"}, Acme},
        {{companyDisplayPath("Acme Labs"), "companies@virutal_item\\0@123"}, AcmeLabs},
        {{"Other", "companies@virutal_item\\0@1234"}, None},
    };
    for (const auto &[location, row] : cases)
        EXPECT_EQ(rowOfLocation(entries, location, false), row) << qPrintable(location.path);
}

} // namespace
