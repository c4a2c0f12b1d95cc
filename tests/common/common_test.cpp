/*
 * Checks how stored values, switches, sources and services are read, and when a change to them is
 * seen. Most tests set an option or write a settings file, ask, change it and ask again. Much of
 * what they check is kept in memory, so the order of writing, rereading and asking is part of each
 * test. Where the file itself matters, the test first waits for the background writer.
 */
#include "support/testing.h"

#include "common/backgroundwriter.h"
#include "common/callsources.h"
#include "common/featureswitches.h"
#include "common/hostservices.h"
#include "common/log.h"
#include "common/pickersettings.h"
#include "common/storedsettings.h"
#include "common/veskdialogexproxy.h"

#include <brulite/vsettings.h>

TEST(ParameterStore, OnlyAnEmptyTextOrListGivesWayToTheDefault)
{
    VeskDialogExProxy store;
    for (const QVariant &empty : QVariantList{QString(), QStringList()}) {
        store.setValue("key", empty, "default");
        EXPECT_EQ(store.value("key"), "default");
    }
    for (const QVariant &kept : QVariantList{false, 0, QByteArray(), QVariant()}) {
        store.setValue("key", kept, "default");
        // The types are compared because a default that had stepped in would come back as a text.
        // An invalid QVariant has type 0 and must keep it.
        EXPECT_EQ(store.value("key").userType(), kept.userType());
    }
}

TEST(FeatureSwitches, AreReadOnceAProcess)
{
    test::setOption("switches/isSupportLastRecordReadV1", false);
    EXPECT_FALSE(supportLastRecordMemory());
    test::setOption("switches/isSupportLastRecordReadV1", true);
    // The first answer is kept, so the new value changes nothing. A test that needs true has to
    // run in a process where nobody has asked yet.
    EXPECT_FALSE(supportLastRecordMemory());
}

TEST(CallSources, OldDialogSourcesAreFreeTextReadOnce)
{
    test::writeFile(test::profilePath("settings/common.ini"),
                    "[EskPicker]\nuseOldFileDialogSources=FD_Tev_OpenFileMenu,FD_Pdf_SaveAs\n");
    rereadStoredSettings();
    EXPECT_TRUE(isOldFileDialogSource("FD_Pdf_SaveAs"));
    // Names are compared with their case, and an empty name matches nothing.
    EXPECT_FALSE(isOldFileDialogSource("fd_pdf_saveas"));
    EXPECT_FALSE(isOldFileDialogSource({}));

    VCommonSettings().setValue("EskPicker/useOldFileDialogSources", "Other");
    // The reread renews the text but not the names already taken from it. "Other" is therefore the
    // stored text and still no old source.
    rereadStoredSettings();
    EXPECT_EQ(oldFileDialogSources(), "Other");
    EXPECT_FALSE(isOldFileDialogSource("Other"));
}

// Another program may change the host's settings between dialogs, and the module's own writes
// may come later than its reading.
TEST(StoredSettings, AreReadAsADialogStartsAndWhatTheModuleStoredComesFirst)
{
    const auto common = [](const char *key) {
        return storedSetting(SettingsFile::Common, key).toString();
    };
    VCommonSettings().setValue("EskPicker/theirs", "before");
    rereadStoredSettings();
    EXPECT_EQ(common("EskPicker/theirs"), "before");
    EXPECT_EQ(storedSettingsLocation(SettingsFile::Common), VCommonSettings().fileName());

    VCommonSettings().setValue("EskPicker/theirs", "during");
    storeSetting(SettingsFile::Common, "EskPicker/mine", "stored");
    EXPECT_EQ(common("EskPicker/theirs"), "before") << "a dialog asked the disk";
    // The reread brings in the other program's "during". The module's own "stored" must survive
    // it, whether or not it has reached the disk.
    rereadStoredSettings();
    EXPECT_EQ(common("EskPicker/theirs"), "during");
    EXPECT_EQ(common("EskPicker/mine"), "stored");

    // Once written, the module's value no longer goes before the file's. Without this wait the
    // pending write could also land on top of the next line's change.
    ASSERT_TRUE(BackgroundWriter::waitUntilWritten(std::chrono::minutes(1)));
    VCommonSettings().setValue("EskPicker/mine", "changed by another");
    rereadStoredSettings();
    EXPECT_EQ(common("EskPicker/mine"), "changed by another");
}

TEST(ViewModeSetting, StartsAsDetailsAndIsKept)
{
    EXPECT_EQ(loadViewModeSetting(), 0x10);
    storeViewModeSetting(0x22);
    EXPECT_EQ(loadViewModeSetting(), 0x22);
    // The value was already readable before this wait. The file can be checked only after it.
    ASSERT_TRUE(BackgroundWriter::waitUntilWritten(std::chrono::minutes(1)));
    EXPECT_EQ(VCommonSettings().value("EskPicker/pageconfig/viewMode").toInt(), 0x22);
    EXPECT_EQ(loadViewModeSetting(), 0x22);
}

TEST(HostServices, AreEnabledWhenInstalledAndNotDisabled)
{
    EXPECT_TRUE(isServiceEnabled("tevcloudsvr"));
    EXPECT_FALSE(isServiceEnabled("unknown"));
    test::setOption("services/tevcloudsvr", "disabled");
    EXPECT_FALSE(isServiceEnabled("tevcloudsvr"));
}

TEST(LogLine, NamesItsOriginAndSkipsAnEmptyMessage)
{
    // "%2" must come out as it went in, so the message may not be used as a pattern whose places
    // are filled in later. The empty message adds no line, which leaves this one at the end of the
    // log.
    writeLogInfo("load", 12, "100%2 done");
    writeLogInfo("load", 13, {});
    EXPECT_TRUE(test::hostLog().endsWith("[veskpicker] load:12:100%2 done\n"));
}
