/*
 * Runs the platform library's file functions on real files, links, pipes and folders made under
 * the test's home, and checks both the answers and what is left on disk. A listing hands its
 * entries to a callback or gathers them in a container, and asks a cancel callback on the way;
 * several tests use that callback as a probe to count threads or questions. Mount parsing is fed a
 * table as text instead. Many tests reuse the folder name "d" and expect nothing but their own
 * files in it, so each has to start with an empty home.
 */
#include "support/testing.h"

#include <platform/libraries.h>
#include <platform/listing.h>
#include <platform/mounts.h>
#include <platform/threads.h>
#include <platform/thumbnails.h>

#include <QDir>
#include <QProcess>

#include <algorithm>
#include <atomic>
#include <thread>

#include <sched.h>
#include <sys/inotify.h>
#include <unistd.h>

using namespace platform;
using testing::Contains;
using testing::ElementsAre;

namespace {

// Lists a folder into a map, which sorts the names and so lets the tests compare keys in a fixed
// order. A name handed over twice would simply replace the first, so duplicates cannot be seen
// here.
QMap<QString, FolderEntry> entriesOf(const QString &folder, const ListOptions &options = {})
{
    QMap<QString, FolderEntry> entries;
    EXPECT_TRUE(forEachEntry(test::homePath(folder), options,
                             [&](FolderEntry &&entry) { entries.insert(entry.name, entry); }));
    return entries;
}

} // namespace

TEST(Listing, TellsFilesFoldersLinksAndSpecialsApart)
{
    test::writeFile("d/a\\ü.txt", "12345");
    test::writeFile("d/.hidden");
    test::makeFolder("d/sub");
    test::makeFifo("d/pipe");
    test::makeLink("d/to-sub", "sub");
    test::makeLink("d/dangling", "nowhere");
    test::makeLink("d/loop", "loop");
    // The shell makes this name because its byte 0377 is not valid UTF-8. The entry is missing
    // from the names expected below, yet the listing still counts as complete.
    QProcess::execute("sh", {"-c", R"sh(touch "$HOME/d/$(printf 'bad\377')")sh"});

    const auto all = entriesOf("d");
    EXPECT_THAT(all.keys(), ElementsAre("a\\ü.txt", "dangling", "loop", "pipe", "sub", "to-sub"));
    EXPECT_EQ(all["a\\ü.txt"].size, 5);
    EXPECT_EQ(all["pipe"].kind, FileKind::Special);
    // The link holds the relative text "sub"; the entry gives the absolute path it leads to.
    EXPECT_EQ(all["to-sub"].linkTarget, test::homePath("d/sub"));
    EXPECT_EQ(all["dangling"].kind, FileKind::Missing);
    // A link to itself can never be resolved, but it must still be listed as a link.
    EXPECT_TRUE(all["loop"].isLink());

    // With folders only, a link to a folder stays in, while the pipe and the links that lead
    // nowhere drop out.
    EXPECT_THAT(entriesOf("d", {false, true, {}}).keys(), ElementsAre("sub", "to-sub"));
    EXPECT_TRUE(entriesOf("d", {true, false, {}}).contains(".hidden"));
}

TEST(Listing, ALongOneKeepsEachEntryWithItsOwnStatus)
{
    constexpr int Count = 2 * 4096;
    // Each name tells its file's size: file 7 holds 7 % 5 = 2 bytes. A status that was matched to
    // the wrong entry therefore shows up as a wrong size.
    for (int i = 0; i < Count; ++i)
        test::writeFile("d/" + QString::number(i), QByteArray(i % 5, 'x'));

    const auto entries = listFolder(test::homePath("d"));
    ASSERT_TRUE(entries);
    QSet<QString> names;
    for (const FolderEntry &entry : *entries) {
        names.insert(entry.name);
        ASSERT_EQ(entry.size, entry.name.toInt() % 5);
    }
    // The list's size reveals lost or extra entries, and the set's size reveals one entry that
    // came twice in place of another.
    EXPECT_EQ(entries->size(), Count);
    EXPECT_EQ(names.size(), Count);
}

// On two cores a long listing leaves one to the window: its names and their statuses are read on
// one thread beside the caller's, which only watches.
TEST(Listing, ALongOneTakesNoMoreThreadsThanTheCoresBesideTheWindow)
{
    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    if (CPU_COUNT(&all) < 2)
        GTEST_SKIP() << "Needs two cores";
    constexpr int Count = 3 * 4096;
    for (int i = 0; i < Count; ++i)
        test::writeFile("d/" + QString::number(i));
    const auto threadCount = [] {
        return int(QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size());
    };
    // The narrowed set of cores belongs to this thread and ends with it, so later tests keep all
    // theirs. Threads started from here inherit the two cores.
    std::thread([&] {
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int core = 0, taken = 0; core < CPU_SETSIZE && taken < 2; ++core) {
            if (CPU_ISSET(core, &all)) {
                CPU_SET(core, &two);
                ++taken;
            }
        }
        ASSERT_EQ(sched_setaffinity(0, sizeof two, &two), 0);
        // Counted once this thread is running, so that it is part of the baseline and only the
        // listing's own threads add to it.
        const int before = threadCount();
        std::atomic_int most = before;
        ListOptions options;
        // The listing asks this while its threads are at work, which makes it a place to sample
        // their number. It answers false each time, so the listing runs to its end.
        options.isCancelled = [&] {
            most = std::max(most.load(), threadCount());
            return false;
        };
        const auto entries = listFolder(test::homePath("d"), options);
        ASSERT_TRUE(entries);
        EXPECT_EQ(entries->size(), Count);
        // Asked on this thread, because the answer depends on the cores the caller may use: with
        // two it is 1, so the listing may add a single thread.
        EXPECT_LE(most - before, platform::coresBesideTheWindow());
    }).join();
}

// So that an entry whose status call hangs holds back none that came before it.
TEST(Listing, EachEntryIsHandedOverBeforeTheLastStatusIsAsked)
{
    for (const int count : {3, 4096}) { // read by one thread, and by several
        const QString folder = "d" + QString::number(count);
        for (int i = 0; i < count; ++i)
            test::writeFile(folder + "/" + QString::number(i));

        int asked = 0;
        // Stays at -1 until an entry arrives; the check of the received count makes sure that one
        // did.
        int askedBeforeFirstEntry = -1;
        ListOptions options;
        // The comma counts the question first and then answers false.
        options.isCancelled = [&] { return ++asked, false; };
        int received = 0;
        EXPECT_TRUE(forEachEntry(test::homePath(folder), options, [&](FolderEntry &&) {
            if (received++ == 0)
                askedBeforeFirstEntry = asked;
        }));
        EXPECT_EQ(received, count);
        // More than half as many questions as there are entries must follow the first handover: at
        // least 2 for 3 entries, and at least 2049 for 4096. A listing that read each status
        // before handing anything over would have hardly any questions left.
        EXPECT_LT(askedBeforeFirstEntry, asked - count / 2) << count;
    }
}

// A long folder is read on several threads, which all stop at the cancel.
TEST(Listing, ALongOneStopsSoonAfterItIsCancelled)
{
    constexpr int Count = 3 * 4096;
    constexpr int CancelAfter = 5000;
    for (int i = 0; i < Count; ++i)
        test::writeFile("d/" + QString::number(i));

    int received = 0;
    ListOptions options;
    // Turns true with the entry numbered 5000, which lies beyond the first 4096 and well before
    // the last of 12288.
    options.isCancelled = [&] { return received >= CancelAfter; };
    EXPECT_FALSE(forEachEntry(test::homePath("d"), options, [&](FolderEntry &&) { ++received; }));
    // The count is exact: no entry may be handed over after the cancel, even if other threads have
    // already read more.
    EXPECT_EQ(received, CancelAfter);
}

TEST(Listing, AnIncompleteOneIsNoEmptyFolder)
{
    test::writeFile("d/a");
    // A missing folder, something that is no folder, and a listing cancelled at once all give no
    // result at all, so that a caller cannot take them for a folder without entries.
    EXPECT_FALSE(listFolder(test::homePath("missing")));
    EXPECT_FALSE(listFolder(test::makeFifo("pipe")));
    EXPECT_FALSE(listFolder(test::homePath("d"), {false, false, [] { return true; }}));
}

TEST(Links, AnUpwardTargetIsReadFromWhereTheLinkReallyLies)
{
    // The two targets differ in content to show which way was taken. Working on the text of
    // shortcut/../target would lead to the wrong one in the home, while the link really lies in
    // real/inner and so means real/target.
    test::writeFile("real/target", "right");
    test::writeFile("target", "wrong");
    test::makeLink("real/inner/link", "../target");
    test::makeLink("shortcut", "real/inner");

    EXPECT_EQ(test::readFile(linkTarget(test::homePath("shortcut/link"))), "right");
    // A plain file has no target, which is told by an empty string.
    EXPECT_EQ(linkTarget(test::homePath("target")), "");
}

TEST(Files, RenameNeverReplaces)
{
    const QString file = test::writeFile("d/a.txt", "a");
    EXPECT_FALSE(renameWithoutReplacing(file, test::writeFile("d/A.txt", "A")));
    // A dangling link takes up its name although nothing can be opened through it.
    EXPECT_FALSE(renameWithoutReplacing(file, test::makeLink("d/dangling", "nowhere")));
    // Cut at the null character, this path would name the existing d/a.txt. The call has to fail
    // instead, and the successful rename below shows that the file was still there.
    EXPECT_FALSE(renameWithoutReplacing(file + QChar::Null + "x", test::homePath("d/b.txt")));
    EXPECT_EQ(test::readFile("d/A.txt"), "A");

    EXPECT_TRUE(renameWithoutReplacing(file, test::homePath("d/b.txt")));
    EXPECT_THAT(test::namesIn("d"), ElementsAre("A.txt", "b.txt", "dangling"));
}

TEST(Files, TheTrashTakesALinkAndNotItsTarget)
{
    test::writeFile("d/kept/inside");
    EXPECT_TRUE(moveToTrash(test::makeLink("d/link", "kept")));
    EXPECT_TRUE(moveToTrash(test::makeLink("d/dangling", "nowhere")));
    // The percent sign and the space test the escaping: the trashed file keeps its plain name,
    // while the path in its info file has %25 and %20 in their place.
    EXPECT_TRUE(moveToTrash(test::writeFile("d/100% sure", "content")));
    EXPECT_FALSE(moveToTrash(test::homePath("d/missing")));
    // An empty path is refused like a missing file.
    EXPECT_FALSE(moveToTrash({}));

    EXPECT_THAT(test::namesIn("d"), ElementsAre("kept"));
    EXPECT_THAT(test::namesIn("d/kept"), ElementsAre("inside"));
    EXPECT_EQ(test::readFile(".local/share/Trash/files/100% sure"), "content");
    EXPECT_TRUE(
        test::readFile(".local/share/Trash/info/100% sure.trashinfo").contains("100%25%20sure"));
}

// The looks that ask past what the system keeps answer as the plain ones do.
TEST(Files, TheLooksBeforeAChangeFollowLinksAsThePlainOnes)
{
    const QStringList paths = {
        test::writeFile("d/file"),         test::makeFolder("d/sub"),
        test::makeLink("d/to-sub", "sub"), test::makeLink("d/dangling", "nowhere"),
        test::makeFifo("d/pipe"),          test::homePath("d/missing")};
    for (const QString &path : paths) {
        EXPECT_EQ(fileKindNow(path), fileKind(path)) << path.toStdString();
        EXPECT_EQ(isNameTakenNow(path), isNameTaken(path)) << path.toStdString();
    }
    // The loop only shows that both looks agree, so these two fixed answers rule out that they
    // agree on something wrong. The kind follows the link to its folder, while a name counts as
    // taken even by a link that leads nowhere.
    EXPECT_EQ(fileKindNow(test::homePath("d/to-sub")), FileKind::Folder);
    EXPECT_TRUE(isNameTakenNow(test::homePath("d/dangling")));
}

TEST(Files, TheWriteProbeLeavesNoTrace)
{
    // The answer for an existing file comes without touching its content, and a missing parent
    // folder is a failure of its own kind. The folder must afterwards hold just what it held
    // before.
    EXPECT_EQ(probeWrite(test::writeFile("d/old", "content")), WriteProbe::Exists);
    EXPECT_EQ(probeWrite(test::homePath("d/new")), WriteProbe::Writable);
    EXPECT_EQ(probeWrite(test::homePath("missing/new")), WriteProbe::Failed);
    EXPECT_THAT(test::namesIn("d"), ElementsAre("old"));
    EXPECT_EQ(test::readFile("d/old"), "content");
}

// A probe whose process ends before the server answers it cannot remove what it made; so what it
// makes never has the document's name, which would then stand in the folder as an empty file.
TEST(Files, TheWriteProbeNeverMakesAFileOfTheDocumentsName)
{
    const QString folder = test::makeFolder("d");
    // Without blocking, the read below fails once the queue is empty and ends the loop; otherwise
    // the test would wait there for ever.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch has to stand before the probe runs, since it reports only what happens later. A
    // file that is made and removed again cannot be found by listing the folder afterwards.
    ASSERT_GE(inotify_add_watch(watch, QFile::encodeName(folder).constData(), IN_CREATE), 0);

    EXPECT_EQ(probeWrite(folder + "/report.docx"), WriteProbe::Writable);

    QStringList made;
    // The buffer is read as event structures, so it needs their alignment.
    alignas(inotify_event) char events[4096];
    for (ssize_t length; (length = read(watch, events, sizeof events)) > 0;) {
        for (char *at = events; at < events + length;) {
            const auto *event = reinterpret_cast<const inotify_event *>(at);
            made.append(QFile::decodeName(event->len ? event->name : ""));
            // Events vary in length: a fixed head, then as many bytes of name as len says.
            // Stepping by the head's size alone would land inside a name.
            at += sizeof(inotify_event) + event->len;
        }
    }
    close(watch);
    EXPECT_THAT(made, testing::Not(Contains("report.docx")));
    EXPECT_THAT(test::namesIn("d"), testing::IsEmpty());
}

TEST(Files, ALockedFolderIsDeniedNotMissing)
{
    // A user such as root may enter a folder whatever its permissions say, and then nothing here
    // would be denied.
    if (!test::permissionsApply())
        GTEST_SKIP() << "This user passes every permission check";
    const QString file = test::writeFile("locked/a");
    QFile::setPermissions(test::homePath("locked"), {});

    EXPECT_TRUE(isAccessDenied(test::homePath("locked")));
    EXPECT_FALSE(isAccessDenied(test::homePath("missing")));
    EXPECT_FALSE(isAccessDenied(test::makeFifo("pipe")));
    // Whether the file exists cannot be seen through the locked folder, so its kind is Unknown and
    // not Missing.
    EXPECT_EQ(fileKind(file), FileKind::Unknown);
    EXPECT_EQ(probeWrite(test::homePath("locked/b")), WriteProbe::AccessDenied);
    EXPECT_FALSE(moveToTrash(file));
}

TEST(Mounts, OnlyRealFileSystemsAndAlwaysTheRoot)
{
    // Each row tests one rule: proc is dropped, \040 becomes a space, and none, one or two
    // optional fields may stand before the dash. Mount 7 lies over mount 6 at the same path, and
    // neither is shown. The damaged row is skipped without losing those after it. The root stays
    // although it is an overlay.
    const QVector<Mount> found = parseMountTable(
        "1 0 0:1 / / rw - overlay overlay rw\n"
        "2 1 0:2 / /proc rw shared:1 - proc proc rw\n"
        "3 1 8:1 / /mnt/my\\040data rw shared:2 master:1 - ext4 /dev/none1 rw\n"
        "4 1 0:3 / /mnt/team rw - cifs //srv/team rw\n"
        "5 1 11:0 / /run/media/u/disc ro - iso9660 /dev/none2 ro\n"
        "6 1 8:1 / /mnt/covered rw - ext4 /dev/none3 rw\n"
        "7 6 0:4 / /mnt/covered rw - tmpfs tmpfs rw\n"
        "damaged\n"
        "8 1 8:1 /x "
        + QFile::encodeName(test::writeFile("bound")) + " rw - ext4 /dev/none1 rw\n");

    const auto pathsOf = [](const QVector<Mount> &mounts) {
        QStringList paths;
        for (const Mount &mount : mounts)
            paths.append(mount.path);
        return paths;
    };
    // The table is read as text; only a worker looks at the mounts, and a single file is no drive.
    EXPECT_THAT(pathsOf(found), Contains(test::homePath("bound")));
    // Only this step can tell that "bound" is a file, because it looks at the file system. The
    // time limit is there for mounts that do not answer.
    const QVector<Mount> folders = withoutMountedFiles(found, std::chrono::seconds(5));
    ASSERT_THAT(pathsOf(folders),
                ElementsAre("/", "/mnt/my data", "/mnt/team", "/run/media/u/disc"));
    EXPECT_EQ(folders[2].kind, MountKind::Remote);
    EXPECT_EQ(folders[2].remoteName, R"(\\srv\team)");
    EXPECT_EQ(folders[3].kind, MountKind::Optical);

    // The first call wants a path that is itself a mount point, and the home is none; the other
    // finds the mount that a path lies in.
    EXPECT_TRUE(mountAt("/"));
    EXPECT_FALSE(mountAt(test::homePath()));
    EXPECT_TRUE(mountContaining(test::homePath()));
}

TEST(Thumbnails, KeepTheirShapeAndComeOnlyFromRegularFiles)
{
    QImage picture(400, 100, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString path = test::homePath("wide.png");
    ASSERT_TRUE(picture.save(path));

    // The longer side sets the scale: 400 by 100 fitted into 48 gives 48 by 12. A picture smaller
    // than the limit is not enlarged.
    EXPECT_EQ(readThumbnail(path, 48).size(), QSize(48, 12));
    EXPECT_EQ(readThumbnail(path, 1000).size(), picture.size());
    // Opening a pipe to read waits until someone writes, so it has to be turned away before it is
    // opened.
    EXPECT_TRUE(readThumbnail(test::makeFifo("pipe.png"), 48).isNull());
    EXPECT_TRUE(readThumbnail(test::writeFile("text.png", "no picture"), 48).isNull());
}

TEST(Libraries, AreFoundOnlyWhenLoaded)
{
    EXPECT_TRUE(isLibraryLoaded(libraryFileName("veskplatform")));
    EXPECT_FALSE(isLibraryLoaded(libraryFileName("veskpicker")));
    EXPECT_TRUE(loadedLibrarySymbol("libQt5Core.so.5", "qVersion"));

    // The address of a static object lies in the module that defines it, here the test program
    // itself.
    static const int marker = 0;
    EXPECT_EQ(modulePathOf(&marker), QCoreApplication::applicationFilePath());
}
