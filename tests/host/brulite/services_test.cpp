/*
 * Checks the host's services one by one: cloud paths, features, settings, the log and libraries.
 * Each test puts options or files in place, calls the service and looks at its answer or at what
 * it wrote.
 */
#include "support/testing.h"

#include <brulite/features.h>
#include <brulite/paths.h>
#include <brulite/vcoreapplication.h>
#include <brulite/vdcinfoc.h>
#include <brulite/vlibraries.h>
#include <brulite/vsettings.h>
#include <brulite/vxloggerlite.h>

TEST(CloudCache, HoldsItsRootAndAllBelowItAndNothingElse)
{
    // The path need not exist. "cache2/a" shares the first letters but is no child of the root,
    // and "cache/../cloud/my/a" leaves it once the dots are resolved.
    const std::pair<const char *, bool> cases[] = {
        {"cache", true},     {"cache/", true},   {"cache/not/yet/there.docx", true},
        {"cache2/a", false}, {"Cache/a", false}, {"cache/../cloud/my/a", false},
    };
    for (const auto &[path, expected] : cases)
        EXPECT_EQ(brulite::checkIsCloudFile(test::profilePath(path)), expected) << path;
    EXPECT_FALSE(brulite::checkIsCloudFile({}));
}

TEST(Features, ComeFromTheBitsAndTheDocumentCentreOption)
{
    test::setOption("product/features", "0x80");
    EXPECT_TRUE(brulite::isSupported(brulite::CloudSyncLoginFeature));
    EXPECT_FALSE(brulite::isSupported(brulite::DocCenterFeature));
    // The bits stay at 0x80, so this option alone switches the feature on. The answer changes
    // within the process, so it is not kept from the first call.
    test::setOption("product/docCenter", true);
    EXPECT_TRUE(brulite::isSupported(brulite::DocCenterFeature));
}

TEST(HostSettings, ADamagedFileGivesDefaultsAndCanBeWrittenAgain)
{
    // The length is given because the data holds a zero byte. Without it the text would end there,
    // after five bytes.
    const QString file = test::writeFile(test::profilePath("settings/common.ini"),
                                         QByteArray("[Esk\n\0\xff\xfe=\"\n=\n[[", 16));
    EXPECT_EQ(VCommonSettings().value("EskPicker/width", 7), 7);

    VCommonSettings().setValue("EskPicker/name", "Bücher");
    // The name must stand in the file as plain UTF-8, not as an escape.
    EXPECT_TRUE(test::readFile(file).contains("name=Bücher"));
}

TEST(HostLog, HasOneLineForEachEntry)
{
    VxLoggerLite::writeWarning("tag", "a name with\na line break and %1");
    VCoreApplication::instance()->getDcInfo()->postGeneralEvent("click", {{"item", "ok"}});

    const QByteArrayList lines = test::hostLog().trimmed().split('\n');
    // The line break inside the first message is written as a backslash and an "n", so two entries
    // stay two lines.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith(R"( warning [tag] a name with\na line break and %1)"));
    EXPECT_TRUE(lines[1].endsWith(R"( info [statistics] click {"item":"ok"})"));
}

TEST(Libraries, OnlyALoadedLibraryIsHandedOut)
{
    VLibraries &libraries = *VCoreApplication::instance()->libraries();
    EXPECT_FALSE(libraries.load("addons/none/libnone.so", {}));
    // A failed load leaves nothing behind to be found, so the answer is null and not an unloaded
    // library.
    EXPECT_EQ(libraries.item("addons/none/libnone.so"), nullptr);

    ASSERT_TRUE(libraries.load("libvyn.so", {}));
    EXPECT_TRUE(libraries.item("libvyn.so")->isLoaded());
}
