/*
 * Pins down how cloud locations are written, taken apart and shown. A location has two texts that
 * go side by side: an id path of nodes such as 0@12 joined by backslashes, and a display path such
 * as Cloud Company\Acme. Builders and parsers of single texts are checked first, then the
 * functions that rewrite or judge both texts together. Where an option changes the answers, the
 * test sets it before its first call.
 */
#include "support/testing.h"
#include "veskfilelist/util/cloudpaths.h"

using namespace VeskFileListUtil;

namespace {

const QString Companies = "companies@virutal_item";
const QString Teams = R"(0@virutal_item\teams@virutal_item)";

} // namespace

TEST(CloudPaths, TheDocumentCentreMarksCompanies)
{
    test::setOption("product/docCenter", true);

    // The group path marks the company node with 0C and the sub-group path with a plain 0, though
    // both get the same ids.
    EXPECT_EQ(companyGroupVirtualPath("12", "34"), Companies + R"(\0C@12\0@34)");
    EXPECT_EQ(companySubGroupVirtualPath("12", "34"), Companies + R"(\0@12\0@34)");
    EXPECT_TRUE(isCloudLocation("anything", companyVirtualPath("12")));
}

TEST(CloudPaths, ParsersTakePathsApart)
{
    // Binds company 12 and group 34 so that the three-argument function fits the table. It
    // captures nothing, which is what lets it convert to the plain pointer in parse.
    const auto belowGroup = [](const QString &path) {
        return stripVirtualRootPrefix("12", "34", path);
    };
    const struct
    {
        QString (*parse)(const QString &);
        QString path;
        // An unrecognised path such as x\y comes back whole from most parsers here, but
        // groupNodeOfDisplayPath answers with an empty text. A prefix has to end where a node
        // ends: 0@34 is not cut from 0@345.
        QString result;
    } cases[] = {
        {trimCompanyVirtualPath, Companies + R"(\0@12\0@34)", "12"},
        {trimCompanyVirtualPath, Companies + R"(\0C@12)", "12"},
        {trimCompanyVirtualPath, Companies + R"(\special_group@virutal_item\0@C12)", "12"},
        {trimCompanyVirtualPath, "0@virutal_item", "virutal_item"},
        {trimCompanyVirtualPath, R"(x\y)", R"(x\y)"},
        {groupNodeOfVirtualPath, Teams + R"(\5@7\9@7)", "5@7"},
        {groupNodeOfVirtualPath, R"(x\y)", R"(x\y)"},
        {stripGroupRootPrefix, Teams + R"(\5@7\9@7)", R"(5@7\9@7)"},
        {groupNodeOfDisplayPath, R"(cloud company\Acme\Sales)", "Acme"},
        {groupNodeOfDisplayPath, R"(x\y)", ""},
        {teamCompanyDisplayPath, R"(My Cloud Document\Cloud Team Document\T\a)", R"(T\a)"},
        {belowGroup, Companies + R"(\0@12\0@34\56@34)", "56@34"},
        {belowGroup, Companies + R"(\0@12\0@34)", ""},
        {belowGroup, Companies + R"(\0@12\0@345)", Companies + R"(\0@12\0@345)"},
    };
    for (const auto &entry : cases)
        EXPECT_EQ(entry.parse(entry.path), entry.result) << entry.path.toStdString();

    QString item, group;
    EXPECT_TRUE(splitVirtualNode(R"(a@b\12@34)", item, group));
    // An empty last node and a node with two @ signs are refused. A refusal must leave item and
    // group alone, as the next check still reads 12 and 34 from the first call.
    EXPECT_FALSE(splitVirtualNode(R"(a\b\)", item, group)
                 || splitVirtualNode("a@b@c", item, group));
    EXPECT_EQ(item + ' ' + group, "12 34");
}

TEST(CloudPaths, StoredLocationsBecomeTheShownOnes)
{
    // Both texts are changed in place and lose the same level, Share_ShareFolder in one and
    // sharefolder@virutal_item in the other.
    QString shown = R"(Shares\Share_ShareFolder\a)";
    QString id = R"(share@virutal_item\sharefolder@virutal_item\1@2)";
    virtualPathToDisplayPath(shown, id);
    EXPECT_FALSE(linkVirtualPathToDisplayPath(shown, id));
    EXPECT_EQ(shown + ' ' + id, R"(Shares\a share@virutal_item\1@2)");

    shown = R"(My Cloud Document\Shares To Me\a)";
    id = R"(0@virutal_item\links@virutal_item\1@2)";
    EXPECT_TRUE(linkVirtualPathToDisplayPath(shown, id));
    EXPECT_EQ(shown + ' ' + id,
              R"(Shares\Shares To Me\a share@virutal_item\links@virutal_item\1@2)");
}

TEST(CloudPaths, AnAreaNeedsBothItsPaths)
{
    const QString acme = Companies + R"(\0@12)";
    // Either text alone is not enough: /home/me stays local despite a share id, and the bare
    // company list is no location. Letter case in the shown text does not matter.
    const std::tuple<const char *, QString, bool> cases[] = {
        {R"(my cloud document\a)", R"(0@virutal_item\1@2)", true},
        {"Shares", "share@virutal_item", true},
        {R"(Cloud Company\Acme\Sales)", acme + R"(\0@34)", true},
        {"Cloud Company", Companies, false},
        {"Cloud Team", acme, false},
        {"My Cloud Document", "", false},
        {"/home/me", "share@virutal_item", false},
    };
    for (const auto &[shown, id, inCloud] : cases)
        EXPECT_EQ(isCloudLocation(shown, id), inCloud) << shown;

    EXPECT_TRUE(isTeamRootPath(R"(Cloud Company\Acme)", acme, false));
    EXPECT_FALSE(isTeamRootPath("Cloud Team", acme + R"(\0@34)", true));
    EXPECT_TRUE(isCompanySpacePath(R"(Cloud Company\Acme\My Cloud Document)", acme, false));
    EXPECT_TRUE(isCompanyOrTeamPath(R"(My Cloud Document\Cloud Team Document)", Teams));
    EXPECT_TRUE(isTeamListPath(Teams));
    EXPECT_FALSE(isTeamListPath(Teams + R"(\0@34)"));
}

TEST(CloudPaths, ACompanyAccountSeesNoCompanyAboveItsTeams)
{
    test::setOption("cloud/companyAccount", true);

    // The company level drops out and the root changes, so Cloud Company\Acme\Sales\a is shown as
    // Cloud Team\Sales\a.
    EXPECT_EQ(teamCompanyDisplayPath(R"(Cloud Company\Acme\Sales\a)"), R"(Cloud Team\Sales\a)");
    EXPECT_EQ(teamCompanyDisplayPath(R"(company\Acme\My Cloud Document\a)"),
              R"(My Cloud Document\a)");
    EXPECT_TRUE(isCloudLocation(R"(Cloud Team\Sales)", Companies + R"(\0@12\0@34)"));
}
