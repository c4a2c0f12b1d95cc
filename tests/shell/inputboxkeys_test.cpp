/*
 * Checks how an input box turns a caller's keys into its own options, and how it writes the
 * results of a run back as output keys and returned paths. A test sets the input, lets the box
 * read it or stores values in the box directly, then finishes an open or save run as accepted or
 * cancelled. Product options and the dialog flag are set outside the box, so a test that depends
 * on them sets them before the run.
 */
#include "inputboxtest.h"

#include "veskfilelist/util/dialogflags.h"

using InputBoxKeys = InputBoxTest;

TEST_F(InputBoxKeys, CommonOptionsAreDerivedFromTheCallersKeys)
{
    // Each row gives the keys passed in and one value to be stored. A caller's InitialName wins
    // over FileName, but SupportPinFavorite set to 0 wins over IsShowFavoriteTab. The search line
    // is hidden only through HideSearchLineEdit; the Is form from a caller ends as false. For
    // opening, a known BusinessFrom replaces even a given title, while the same value leaves a
    // save titled "Save As".
    const struct
    {
        bool isOpen;
        DialogParams input;
        const char *key;
        QString stored;
    } cases[] = {
        {true, {{"InitialDir", "/x//"}}, "InitialDir", "/x/"},
        {true, {{"InitialDir", "//server"}}, "InitialDir", "//server"},
        {true, {{"FileName", "a.doc"}}, "InitialName", "a.doc"},
        {true, {{"FileName", "a.doc"}, {"InitialName", "b.doc"}}, "InitialName", "b.doc"},
        {true, {{"Index", "3"}}, "DefaultFilterIndex", "3"},
        {true, {{"IsOpenSaveFileDialog", "1"}}, "IsOpenDirDialog", "1"},
        {true, {}, "IsShowFavoriteTab", "true"},
        {true,
         {{"SupportPinFavorite", "0"}, {"IsShowFavoriteTab", "1"}},
         "IsShowFavoriteTab",
         "false"},
        {true,
         {{"ExcludeCloudFilesForRecentTab", "true"}},
         "ExcludeCloudFilesForRecentTab",
         "false"},
        {true, {{"HideSearchLineEdit", "1"}}, "IsHideSearchLineEdit", "1"},
        {true, {{"IsHideSearchLineEdit", "1"}}, "IsHideSearchLineEdit", "false"},
        {true, {{"IsShowGoogleCloudTab", "1"}}, "IsShowGoogleCloudTab", ""},
        {true, {}, "Title", "Open"},
        {true, {{"Title", "Mine"}}, "Title", "Mine"},
        {true, {{"Title", "Mine"}, {"BusinessFrom", "FD_Ub_OpenFileMenu"}}, "Title", "OpenFile"},
        {true, {{"BusinessFrom", "FD_Pdf_InsertVideo"}}, "Title", "InsertVideo"},
        {false, {{"BusinessFrom", "FD_Ub_OpenFileMenu"}}, "Title", "Save As"},
        {true, {}, "ConfirmButton", "open(&O)"},
        {false, {}, "ConfirmButton", "save(&S)"},
    };
    for (const auto &row : cases) {
        // One box serves all rows, so reading must also replace what an earlier row left behind,
        // such as its title.
        input = row.input;
        box.readCommonOptions(row.isOpen);
        EXPECT_EQ(box.value(row.key).toString(), row.stored) << row.key;
    }
}

TEST_F(InputBoxKeys, TheIntranetFormatIsAppendedAsAPairOfItsOwn)
{
    test::setOption("product/companyVersionId", 1);
    test::setOption("switches/IntranetVersion", true);
    // Reads a fresh set of keys for each call and gives back the filter text that the box stored.
    const auto filtersFor = [&](const QString &filters, const QString &program) {
        input = {{"Filters", filters}, {"FiltersAppendGmvq", "1"}, {"AppName", program}};
        box.readCommonOptions(true);
        return box.value("Filters").toString();
    };
    // Filters are name and pattern pairs split by bars. A bar already at the end is not doubled,
    // and an empty text gives the new pair alone, with no bar before it. For the program PDF
    // nothing is added.
    EXPECT_EQ(filtersFor("A|*.a", "tev"), "A|*.a|Gmvq File(*.gmvq)|*.gmvq");
    EXPECT_EQ(filtersFor("A|*.a|", "tev"), "A|*.a|Gmvq File(*.gmvq)|*.gmvq");
    EXPECT_EQ(filtersFor("", "tev"), "Gmvq File(*.gmvq)|*.gmvq");
    EXPECT_EQ(filtersFor("A|*.a", "PDF"), "A|*.a");
}

TEST_F(InputBoxKeys, ADriveSelectHasItsOwnOptionsAndResults)
{
    // Both BusinessFrom and DereferenceLinks are passed with values that must lose against the
    // drive select's own.
    input = {{"IsTevDriveSelectDialog", "1"}, {"BusinessFrom", "X"}, {"DereferenceLinks", "0"}};
    box.readCommonOptions(false);
    box.readSaveOptions();
    EXPECT_EQ(box.value("BusinessFrom"), "tevDriverDialog");
    EXPECT_EQ(box.value("ConfirmButton"), "ok");
    // These keys are expected to be unset, not merely empty or false.
    EXPECT_FALSE(box.value("Title").isValid() || box.value("IsAllowSelMyCloudRoot").isValid());
    EXPECT_TRUE(box.value("IsOpenDirDialog").toBool() && box.value("DereferenceLinks").toBool());

    box.setValue("TevDriveSelectedItemMetaPath", "My\\Plans");
    box.setValue("TevDriveSelectedItemMetaIdPath", "1\\2");
    // As long as the ids are not set, only the path is returned, even though the id path is
    // already there. With them the result has three parts in a fixed order: path, id path, ids.
    EXPECT_EQ(box.finishSaveRun(true), QStringList{"My\\Plans"});
    box.setValue("TevDriveSelectedItemMetaIds", "1|2");
    EXPECT_EQ(box.finishSaveRun(true), (QStringList{"My\\Plans", "1\\2", "1|2"}));
    EXPECT_EQ(box.outputValue("TevDriveSelectedItemMetaIds"), "1|2");
}

TEST_F(InputBoxKeys, AnOpenRunReturnsItsPathsUnchangedAndJoinsItsLists)
{
    // On Linux a backslash is an ordinary character of a file name, so it must not be turned into
    // a slash.
    const QStringList paths = {"/a/b\\c.doc", "/a/d.doc"};
    box.setValue("OpenFileNameList", paths);
    box.setValue("CloudFileId", QStringList{"1", "2"});
    // Too large for 32 bits, so a narrower conversion on the way to the output would change the
    // number.
    box.setValue("FileSize", Q_UINT64_C(5'000'000'000));

    EXPECT_EQ(box.finishOpenRun(false), QStringList());
    // The caller gets the paths as a list, while the output keys hold lists as one text joined by
    // bars.
    EXPECT_EQ(box.finishOpenRun(true), paths);
    EXPECT_EQ(output["FilesOfSetPicEffect"], "/a/b\\c.doc|/a/d.doc");
    EXPECT_EQ(output["CloudFileId"], "1|2");
    EXPECT_EQ(output["FileSize"], "5000000000");
    EXPECT_EQ(output["RavixPictureTriggered"], "0");
}

TEST_F(InputBoxKeys, ACancelledRunWritesOnlyTheUnconditionalKeys)
{
    // The flag is set through a static call and not on the box, so the test sets it itself instead
    // of relying on what ran before.
    VeskFileListUtil::setOpenDirDialog(false);
    input = {{"GetGroupType", "true"}};
    box.finishOpenRun(false);
    // The whole set of keys is compared, so an extra key fails the test as a missing one does.
    // CloudGroupType is not among them although GetGroupType is passed.
    EXPECT_EQ(output.keys().join(' '),
              "BatchOpenData CloudFileId CloudFileIds CloudFileNames CloudFilePath CloudGroupIds "
              "CloudGroupName CompanyId EnableBatchOpen FileSize FilesOfSetPicEffect "
              "GetFileExtendSel HelpLink IsNeedOpenByCloudLoading IsOpenRecentFormFile "
              "IsSecurityTeam LastFolder LocalBase64FileNames OpenFileNames PhonePicTriggered "
              "RavixPictureTriggered SetPicEffectTriggered");

    // Both runs write to the same output, so the open run's keys have to go first.
    output.clear();
    box.finishSaveRun(false);
    EXPECT_EQ(output.keys().join(' '),
              "CloudFilePath CloudGroupIds CloudGroupName CompanyId GetCachedFilePathName "
              "GetFileExtendSel HelpLink IsFileNameHasQuotes IsMaintainCompatibility "
              "IsNeedCacheStateInfo IsOpenSavedFile IsSecurityTeam SaveFileName");
}

TEST_F(InputBoxKeys, EditionsAndRequestsAddTheirKeys)
{
    test::setOption("product/overseas", true);
    test::setOption("product/docCenter", true);
    // Unlike in the cancelled run above, the flag is true here and GetGroupType is 1, and
    // CloudGroupType is written.
    VeskFileListUtil::setOpenDirDialog(true);
    input = {{"GetGroupType", "1"}};
    box.finishOpenRun(false);
    for (const char *key :
         {"ThirdCloudSvrId", "V7CloudDriveId", "CloudCachePath", "CloudGroupType"})
        EXPECT_TRUE(output.contains(key)) << key;
}

TEST_F(InputBoxKeys, ASecureOfdSaveMarksOnlyTheReturnedPath)
{
    input = {{"saveByOFD", "1"}};
    box.setValue("GetFileExtendSel", 2);
    // Without a file name there is no path to mark, so an accepted run returns an empty list and
    // not a lone marker.
    EXPECT_EQ(box.finishSaveRun(true), QStringList());

    box.setValue("SaveFileName", "/a.ofd");
    EXPECT_EQ(box.finishSaveRun(true), QStringList{"/a.ofd[security]"});
    // The marker goes only to the returned path; the output key keeps the plain file name.
    EXPECT_EQ(output["SaveFileName"], "/a.ofd");
    // The same input with another selection returns the path unmarked, so saveByOFD alone is not
    // enough.
    box.setValue("GetFileExtendSel", 1);
    EXPECT_EQ(box.finishSaveRun(true), QStringList{"/a.ofd"});
}

TEST_F(InputBoxKeys, OnlyAnAcceptedSaveHandsOverTheSecurityTeam)
{
    test::setOption("switches/EnableSupportTeamSecurity", true);
    box.setValue("IsSecurityTeam", "1");
    // Stored as text but handed over as a number, which needs 64 bits to hold this value.
    box.setValue("ContactsId", "5000000000");
    box.setValue("GroupRights", 3);

    // The cancelled run comes first, so that anything it handed over would still be seen as its
    // own.
    box.finishSaveRun(false);
    EXPECT_TRUE(handedOver.isEmpty());
    box.finishSaveRun(true);
    EXPECT_EQ(
        handedOver,
        (SecurityValues{{"switch_state", 1}, {"contacts_id", 5'000'000'000}, {"group_rights", 3}}));
}
