/*
 * Exercises the helpers for local files against a real home folder: path tests, links, quoted
 * names, renaming, deleting, creating folders, drives and user folders. The cases lean on Linux
 * rules, where names differ by case, a backslash or colon may be part of a name, and a link is a
 * thing apart from its target. Functions that change the disk are judged both by their return
 * value and by what the folders hold afterwards.
 */
#include "support/testing.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/fileoperations.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/moduleresources.h"
#include "veskfilelist/util/userfolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

using namespace VeskFileListUtil;
using test::homePath;
using testing::ElementsAre;

TEST(LocalPaths, TestsFollowLinksAndNeverBlock)
{
    const QString file = test::writeFile("notes:");
    const QString folder = test::makeFolder("folder");
    // A fifo counts as a file, and opening one to look at it could block until a writer comes. A
    // link to nowhere does not exist, while a link to itself exists but is neither folder nor
    // file.
    const struct
    {
        QString path;
        bool exists, isFolder, isFile;
    } cases[] = {
        {file, true, false, true},
        {folder + '/', true, true, false},
        {"/", true, true, false},
        {test::makeLink("link", "folder"), true, true, false},
        {test::makeFifo("fifo"), true, false, true},
        {test::makeLink("dangling", "nowhere"), false, false, false},
        {test::makeLink("loop", "loop"), true, false, false},
        {file + "/below", false, false, false},
        {{}, false, false, false},
    };
    for (const auto &entry : cases) {
        SCOPED_TRACE(entry.path.toStdString());
        EXPECT_EQ(pathExists(entry.path), entry.exists);
        EXPECT_EQ(isDirectory(entry.path), entry.isFolder);
        EXPECT_EQ(isFile(entry.path), entry.isFile);
        EXPECT_EQ(isContentLocal(entry.path), entry.isFolder || entry.isFile);
        // Accessible means that nothing denied the look, so missing paths and even the empty one
        // pass.
        EXPECT_TRUE(isPathAccessible(entry.path));
    }
}

TEST(LocalPaths, WhatIsLockedAwayStillExists)
{
    // A user such as root is not held back by the mode bits, and the checks below would fail.
    if (!test::permissionsApply())
        GTEST_SKIP() << "this user passes every permission check";
    const QString file = test::writeFile("locked/a");
    // Reading without the execute right lets the folder be listed but not entered. Looking at the
    // file then fails with a permission error, which must not be taken for absence.
    QFile::setPermissions(homePath("locked"), QFile::ReadOwner);

    EXPECT_TRUE(pathExists(file));
    EXPECT_FALSE(isPathAccessible(file));
    EXPECT_FALSE(isPathAccessible(homePath("locked")));
}

TEST(LocalPaths, AShortcutIsASymbolicLinkOfAnyName)
{
    // The relative target is resolved from the link's own folder, so ../photo.PNG leads to the
    // home folder. The photo is not created here: the link is read and the image judged by name.
    const QString link = test::makeLink("links/holiday", "../photo.PNG");

    EXPECT_EQ(shortcutTarget(link), homePath("photo.PNG"));
    EXPECT_TRUE(isImageFile(link, true));
    EXPECT_FALSE(isImageFile(link, false));
    EXPECT_FALSE(isValidShortcut(test::writeFile("x.lnk")));
}

TEST(LocalPaths, SplitsQuotedNames)
{
    // Text that does not begin with a quote is one trimmed name, inner quotes included. Once it
    // does, each name must be quoted: a bare word or an unclosed quote voids the whole list, while
    // an empty pair of quotes is skipped.
    const std::pair<const char *, QStringList> cases[] = {
        {"  ", {}},
        {R"( a "b" )", {R"(a "b")"}},
        {R"( "a b"  "c""d")", {"a b", "c", "d"}},
        {R"("a" "" "b")", {"a", "b"}},
        {R"("a" b)", {}},
        {R"("a" b "c")", {}},
        {R"("a" "b)", {}},
    };
    for (const auto &[text, names] : cases)
        EXPECT_EQ(splitQuotedFileNames(text), names) << text;
}

// A row of a long list is found by its path without making the path of each row.
TEST(LocalPaths, AChildPathIsToldWithoutMakingIt)
{
    const struct
    {
        const char *path, *folder, *name;
    } cases[] = {
        {"/a/b/c.txt", "/a/b", "c.txt"},
        {"/a/b/c.txt", "/a/b/", "c.txt"},
        {"/c.txt", "/", "c.txt"},
        {"//c.txt", "/", "c.txt"},
        {"/a/bxc.txt", "/a/b", "c.txt"},
        {"/a/bc.txt", "/a/b", "c.txt"},
        {"/x/b/c.txt", "/a/b", "c.txt"},
        {"/a/b/c.txt", "/a/b", "C.txt"},
        {"/a/b/c.txt/", "/a/b", "c.txt"},
        {"\\\\srv\\share", "\\\\srv", "share"},
        {"\\\\srv/share", "\\\\srv", "share"},
    };
    int matches = 0;
    for (const auto &[path, folder, name] : cases) {
        // childPath is the measure: the quick comparison must agree with the path it makes, also
        // on doubled slashes and on backslashes.
        const bool expected = childPath(folder, name) == path;
        EXPECT_EQ(isChildPath(path, folder, name), expected) << path << " " << folder;
        matches += expected;
    }
    // Guards against a table in which nothing matches. The two rows for /c.txt share folder and
    // name, as do the two for \\srv, so one of each pair can match, along with the first two rows.
    EXPECT_EQ(matches, 4);
}

TEST(FileOperations, RenameNeverReplacesOrLeavesTheFolder)
{
    const QString path = test::writeFile("f/a.txt", "lower");
    test::writeFile("f/A.txt", "upper");
    test::makeLink("f/dangling", "nowhere");
    test::makeFolder("f/sub");

    // A dangling link still occupies its name, although a test that follows links reports nothing
    // there. Names with a slash would move the file to another folder.
    for (const char *name : {"A.txt", "dangling", "sub", "sub/b", "../b", "..", "", " a.txt "})
        EXPECT_FALSE(renameLocalFile(path, name)) << name;
    EXPECT_EQ(test::readFile(homePath("f/A.txt")), "upper");

    EXPECT_TRUE(renameLocalFile(path, ":b\\c"));
    // With the trailing slash the system could take the path for the folder behind the link. It is
    // the link that must be renamed, and sub keeps its name.
    EXPECT_TRUE(renameLocalFile(test::makeLink("f/link", "sub") + '/', "moved"));
    EXPECT_THAT(test::namesIn(homePath("f")),
                testing::UnorderedElementsAre(":b\\c", "A.txt", "dangling", "moved", "sub"));
}

TEST(FileOperations, DeleteTriesEveryPathAndReportsAnyFailure)
{
    // Two names of 200 characters: joined, they exceed the 255 bytes that common Linux file
    // systems allow for one name. The trash therefore has to name the entry by its last part.
    const QString deep = test::writeFile(QString(200, 'd') + '/' + QString(200, 'f'));
    const QString target = test::writeFile("target/kept");

    EXPECT_FALSE(removeFiles({}));
    EXPECT_FALSE(deleteToRecycleBin({QString()}));
    // The slash after the link must not lead to its target; target/kept is checked below.
    EXPECT_TRUE(deleteToRecycleBin({deep, test::makeLink("link", "target") + '/'}));
    // The missing path makes the result false, yet the file after it still goes to the trash.
    EXPECT_FALSE(deleteToRecycleBin({homePath("missing"), test::writeFile("last")}));

    EXPECT_TRUE(isFile(target));
    EXPECT_THAT(test::namesIn(homePath(".local/share/Trash/files")),
                ElementsAre(QString(200, 'f'), "last", "link"));
}

TEST(FileOperations, CreatesOneFolderInAnExistingParent)
{
    const QString parent = test::makeFolder("parent");

    EXPECT_TRUE(createFolder(parent, ":new"));
    for (const char *name : {":new", "", "../out"})
        EXPECT_FALSE(createFolder(parent, name)) << name;
    // A missing parent is not created along the way.
    EXPECT_FALSE(createFolder(parent + "/missing", "a"));
    EXPECT_THAT(test::namesIn(parent), ElementsAre(":new"));
}

TEST(Drives, OnlyAMountPointIsADrive)
{
    bool exists = false;
    EXPECT_TRUE(isDriveRoot("/", &exists) && exists);
    EXPECT_EQ(driveType("/"), FixedDrive);
    EXPECT_EQ(driveDisplayName("/"), volumeLabel("/", "Local Drive") + " (/)");

    // In QString::arg, %1 is a place marker, so a folder with that in its name shows whether the
    // text is put together without replacing it.
    const QString folder = test::makeFolder("100%1");
    // exists is still true from the call for "/", so the function has to write false here, even
    // though the folder itself exists.
    EXPECT_FALSE(isDriveRoot(folder, &exists) || exists);
    EXPECT_EQ(driveDisplayName(folder), "Unknow Drive (" + folder + ')');
    EXPECT_EQ(driveType({}), UnknownDrive);
    EXPECT_EQ(driveDisplayName({}), "");
}

TEST(Drives, OnlyTwoBackslashesNameAServer)
{
    // A server may be followed by a backslash and blanks, but a share after either kind of slash
    // makes it more than a server. //home is a local path with a doubled slash.
    const std::tuple<const char *, bool, bool> cases[] = {
        {R"(\\server)", true, true},        {R"(\\server\ )", true, true},
        {R"(\\server\share)", true, false}, {R"(\\server/share)", true, false},
        {"//home", false, false},           {"", false, false},
    };
    for (const auto &[path, network, server] : cases) {
        EXPECT_EQ(isNetworkPath(path), network) << path;
        EXPECT_EQ(isUncServerRoot(path), server) << path;
    }
    // One network path may stand alone, but not beside others, and an empty list is refused.
    EXPECT_TRUE(isSingleOrLocalPathList({R"(\\s\a)"}));
    EXPECT_FALSE(isSingleOrLocalPathList({"/a", R"(\\s\a)"}));
    EXPECT_FALSE(isSingleOrLocalPathList({}));
}

TEST(UserFolders, AreComparedExactlyAndNeverRenameHome)
{
    EXPECT_EQ(desktopPath(), homePath("Desktop"));
    // The desktop is set to the home folder itself. Home must nevertheless keep its name and not
    // pass for the desktop, as the last checks show.
    test::writeFile(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME/\"\n"
                                              "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    // A look is waited for no longer than a disk that answers takes, and not at all while the one
    // before is still out; a busy machine takes longer.
    ASSERT_TRUE(test::waitFor([] {
        refreshUserFolders();
        return documentsPath() == homePath("Papers");
    }));

    // The documents folder is now Papers, in exactly that spelling, and is shown as Documents.
    // Links has its name directly below home but not inside Papers.
    const std::pair<const char *, const char *> cases[] = {
        {"Papers", "Documents"},
        {"papers", "name"},
        {"Links", "Links"},
        {"Papers/Links", "name"},
        {"Saved Games", "Saved Games"},
    };
    for (const auto &[folder, shown] : cases)
        EXPECT_EQ(knownFolderDisplayName("name", homePath(folder)), shown) << folder;
    EXPECT_EQ(knownFolderDisplayName("me", QDir::homePath()), "me");
    EXPECT_EQ(knownFolderDisplayName("downloads", "/x/downloads"), "downloads");
    EXPECT_EQ(userFolderDisplayName(homePath("Downloads")), "download");
    EXPECT_EQ(userFolderDisplayName({}), "");
    EXPECT_FALSE(isDesktopPath(QDir::homePath()) || isDesktopPathNative({}));
}

TEST(ModuleResources, LieBesideTheCodeThatAsks)
{
    // The path ends in a slash, so a file name can be appended directly.
    EXPECT_EQ(muiPath(), QCoreApplication::applicationDirPath() + "/mui/");
}
