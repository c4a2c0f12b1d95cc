/*
 * Builds small add-on folders under the test home, each a version.tag beside a file that takes the
 * library's place, and checks which path the lookup gives back. The helpers set the scene: one
 * writes a folder and returns its library path, the other sets the folder options and runs the
 * lookup. The last test goes on to load a file that is no library.
 */
#include "support/testing.h"

#include "common/addons.h"

namespace {

QString installAddon(const QString &folder, const QByteArray &versionTag = "1.0.0")
{
    test::writeFile(folder + "/version.tag", versionTag);
    return test::writeFile(folder + "/libskin.so");
}

QString locate(const QString &frameworks, const QString &configuredFolder)
{
    test::setOption("dirs/installRoot", test::homePath("office"));
    test::setOption("dirs/frameworks", test::homePath(frameworks));
    test::setOption("addons/skin",
                    configuredFolder.isEmpty() ? "" : test::homePath(configuredFolder));
    return locateAddonModule("skin", "skin", "1.0.0");
}

} // namespace

TEST(Addons, OnlyTheMajorVersionMustMatch)
{
    // Just the first line counts, so "1.9.3\n2.0.0" passes for 1.0.0. "1.0" is refused although
    // its first number matches.
    const std::pair<const char *, bool> tags[] = {
        {"1.9.3\n2.0.0", true}, {"2.0.0", false}, {"1.0", false}, {"x.0.0", false}, {"", false},
    };
    for (const auto &[tag, accepted] : tags) {
        const QString library = installAddon("addon", tag);
        EXPECT_EQ(compatibleModulePath(test::homePath("addon"), "skin", "1.0.0"),
                  accepted ? library : QString())
            << tag;
    }
}

TEST(Addons, TheConfiguredFolderComesFirstUnlessTheLibrariesLieElsewhere)
{
    const QString bundled = installAddon("office/lib/addons/skin");
    const QString configured = installAddon("office/extra");
    const QString updated = installAddon("update/addons/skin");
    const QString beside = installAddon("office2");
    installAddon("outdated", "0.9.0");

    EXPECT_EQ(locate("office/lib", "office/extra"), configured);
    EXPECT_EQ(locate("office/lib", "outdated"), bundled);
    EXPECT_EQ(locate("office/lib", {}), bundled);
    // With the frameworks outside the install root "office", a configured folder inside that root
    // loses to the one beside the frameworks. "office2" merely begins with the same letters and is
    // not inside, so it still wins.
    EXPECT_EQ(locate("update", "office/extra"), updated);
    EXPECT_EQ(locate("update", "office2"), beside);
    EXPECT_EQ(locate("empty", {}), QString());
}

TEST(Addons, ALibraryThatCannotBeLoadedGivesNoSkin)
{
    test::setOption("addons/dozedaredovev", test::homePath("addon"));
    test::writeFile("addon/version.tag", "1.0.0");
    test::writeFile("addon/libdozedaredovev.so", "not a library");
    EXPECT_EQ(loadCloudSkinProxy(), nullptr);
}
