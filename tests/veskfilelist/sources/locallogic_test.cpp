/*
 * Lists real folders, links, pipes and shares and checks the rows and thumbnails that reach the
 * model. A request hands the path to the logic and the service's shared poster; the listing is
 * read in a task, and its rows arrive later, with itemsAdded. Tests therefore wait for
 * requestingPath() to become empty before they read rows. Thumbnails are a second round, started
 * by requestThumbnails() or by reading rows through the model. The poster outlives each test, so
 * tests about late results also wait for its leftover tasks.
 */
#include "support/listmodel.h"
#include "support/sambaserver.h"
#include "support/testing.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/userfolders.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/sources/localthumbnailloader.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodellocallogic.h"
#include "veskfilelist/veskfileview/tasks/veskfilelistlocaldirloadasynctask.h"

#include <brulite/vthreadtaskposter.h>
#include <platform/network.h>

#include <QImage>

using LocalLogic = VeskContentModelLocalLogic;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The view configuration stands before the model that takes its address, so it exists first and is
// destroyed last.
class LocalSource : public testing::Test
{
protected:
    LocalSource()
    {
        VeskFileListUtil::setOpenDirDialog(false);
        QObject::connect(logic, &LocalLogic::itemsAdded, [this] { ++arrivals; });
    }

    void request(const QString &path, bool foldersOnly = false)
    {
        logic->loadDirectory(VeskFileListService::instance()->threadTaskPoster(), path,
                             foldersOnly);
    }

    void awaitListing()
    {
        // An ASSERT leaves only the function it stands in. After a timeout the test is marked as
        // failed, but load() goes on and returns the names shown at that moment.
        ASSERT_TRUE(test::waitFor([this] { return logic->requestingPath().isEmpty(); }));
    }

    QStringList load(const QString &path, bool foldersOnly = false)
    {
        request(path, foldersOnly);
        awaitListing();
        return test::displayNames(model);
    }

    // Tasks are children of the poster while they exist, so an empty list means that none is left
    // to deliver anything.
    static void awaitAllTasks()
    {
        const auto *poster = VeskFileListService::instance()->threadTaskPoster();
        // One that was cancelled before it started never ends.
        std::ignore = test::waitFor([poster] { return poster->children().isEmpty(); }, 1000);
    }

    // Looks the row up by its name on disk, which may differ from the name shown. For a missing
    // name the index is -1 and value() gives a default row, so the test fails without reading out
    // of range.
    FileInfo row(const QString &name) const
    {
        const QModelIndex index = model.indexOfRoleValue(FileNameRole, name);
        EXPECT_TRUE(index.isValid()) << qPrintable(name);
        return model.items().value(index.row());
    }

    // Reads the record itself, not the model's role. An empty size means that the row holds no
    // thumbnail.
    QSize thumbnailSize(const QString &name) const { return row(name).details->thumbnail.size(); }

    provider::VeskViewConfigProvider viewConfig;
    test::ListModel model{&viewConfig};
    LocalLogic *logic = new LocalLogic(&model);
    // Counts finished listings, including those that bring no rows.
    int arrivals = 0;
};

QString writeImage(const QString &path, const QSize &size)
{
    QImage image(size, QImage::Format_RGB32);
    // The format is named outright, so the suffix of the path does not decide how the image is
    // written.
    image.fill(Qt::red);
    const QString file = test::writeFile(path);
    EXPECT_TRUE(image.save(file, "PNG"));
    return file;
}

} // namespace

// A local row works its path, base name and size text out, and keeps what the cloud gives a row
// apart; through its roles it reads what it always did. A text that is written is kept.
TEST_F(LocalSource, ARowReadsThroughItsRolesWhatTheListingGave)
{
    const QString folder = test::makeFolder("roles");
    test::writeFile("roles/Plan 1.final.docx", "12345");
    test::makeFolder("roles/sub.d");
    ASSERT_THAT(load(folder), ElementsAre("Plan 1.final.docx", "sub.d"));

    // Only the last suffix is cut from a base name, so "Plan 1.final.docx" gives "Plan 1.final",
    // and a folder's name is cut as well: "sub.d" gives "sub". The long run of roles for "sub.d"
    // pins the defaults that a row reports for what a local listing does not supply.
    const struct
    {
        const char *name;
        int role;
        QVariant expected;
    } cases[] = {
        {"Plan 1.final.docx", FilePathRole, folder + "/Plan 1.final.docx"},
        {"Plan 1.final.docx", BaseNameRole, "Plan 1.final"},
        {"Plan 1.final.docx", SizeTextRole, "5B"},
        {"Plan 1.final.docx", SizeRole, qulonglong(5)},
        {"sub.d", FilePathRole, folder + "/sub.d"},
        {"sub.d", BaseNameRole, "sub"},
        {"sub.d", SizeTextRole, ""},
        {"sub.d", AliasNameRole, ""},
        {"sub.d", AppTypeRole, ""},
        {"sub.d", FileStateRole, int(CloudState::NotDownloaded)},
        {"sub.d", VirtualTypeRole, 0},
        {"sub.d", ProgressRole, 0},
        {"sub.d", DownloadProgressRole, 1.0},
        {"sub.d", FolderTypeRole, int(OrdinaryFolder)},
        {"sub.d", ReminderCountRole, -1},
        {"sub.d", ConflictStateRole, 0},
        {"sub.d", CloudMarkRole, 0},
        {"sub.d", RoamingFileSizeRole, qulonglong(0)},
        {"sub.d", ExtraInt2Role, -1},
        {"sub.d", IsLinkRole, false},
        {"sub.d", IsNetworkPathRole, false},
        {"sub.d", AvailableRole, true},
        {"sub.d", SortableRole, true},
        {"sub.d", CanOpenRole, true},
        {"sub.d", CanRenameRole, true},
        {"sub.d", CanDeleteRole, true},
        {"sub.d", LocationEntryFlagRole, false},
        {"sub.d", CloudFolderFlagRole, false},
        {"sub.d", CapabilityFlag1Role, true},
        {"sub.d", CapabilityFlag3Role, false},
        {"sub.d", CapabilityFlag8Role, true},
        {"sub.d", CapabilityFlag9Role, false},
        {"sub.d", CapabilityFlag11Role, false},
    };
    for (const auto &[name, role, expected] : cases)
        EXPECT_EQ(roleValue(row(name), role), expected) << name << " " << role;

    FileInfo document = row("Plan 1.final.docx");
    const auto write = [&](int role, const QVariant &value) {
        EXPECT_EQ(setRoleValue(document, role, value), RoleWrite::Stored) << role;
    };
    // Nothing has been written to the base name or size text yet, so both are still worked out and
    // follow the new name and size.
    write(DisplayNameRole, QString("Plan.v2.docx"));
    write(SizeRole, qulonglong(2048));
    EXPECT_EQ(roleValue(document, BaseNameRole), "Plan.v2");
    EXPECT_EQ(roleValue(document, SizeTextRole), VeskFileListUtil::formatFileSize(2048));
    // From here the written texts win. The later name "Other.docx" and path "/other" must not
    // change them.
    write(BaseNameRole, QString("kept"));
    write(SizeTextRole, QString("some"));
    write(FilePathRole, QString("/elsewhere/Plan.docx"));
    write(DisplayNameRole, QString("Other.docx"));
    write(PathRole, QString("/other"));
    EXPECT_EQ(roleValue(document, BaseNameRole), "kept");
    EXPECT_EQ(roleValue(document, SizeTextRole), "some");
    EXPECT_EQ(roleValue(document, FilePathRole), "/elsewhere/Plan.docx");
}

TEST_F(LocalSource, ListsOddEntriesWithoutOpeningThem)
{
    const QString folder = test::makeFolder("odd");
    test::writeFile("odd/.hidden");
    test::writeFile("odd/a\\b %1.docx", "12345");
    test::writeFile("odd/Makefile");
    // Opening a pipe for reading blocks until someone writes to it, so a listing that looked
    // inside for the type would hang here.
    test::makeFifo("odd/pipe.png");
    // A link to itself can never be resolved, and the next one leads nowhere. Both are still
    // listed, and the loop counts as a file.
    test::makeLink("odd/loop", "loop");
    test::makeLink("odd/dangling", "nowhere");
    test::makeLink("odd/up", "../odd/sub");
    test::makeFolder("odd/sub");
    QFile old(test::writeFile("odd/old.txt"));
    // A time before 1970 is negative when counted from the epoch, and has to come back unchanged.
    const QDateTime longAgo(QDate(1960, 5, 6), QTime(7, 8), Qt::UTC);
    ASSERT_TRUE(old.open(QIODevice::ReadWrite)
                && old.setFileTime(longAgo, QFile::FileModificationTime));

    // The order ignores case, with "loop" before "Makefile", and ".hidden" is left out.
    EXPECT_THAT(load(folder), ElementsAre("a\\b %1.docx", "dangling", "loop", "Makefile", "old.txt",
                                          "pipe.png", "sub", "up"));
    const FileInfo document = row("a\\b %1.docx");
    EXPECT_EQ(document.filePath(), folder + "/a\\b %1.docx");
    EXPECT_EQ(document.baseName(), "a\\b %1");
    EXPECT_EQ(document.sizeText(), "5B");
    EXPECT_FALSE(document.icon.isNull());
    EXPECT_EQ(row("old.txt").modifyTime, longAgo);
    EXPECT_EQ(row("loop").kind, LocalFileKind);
    EXPECT_EQ(row("up").kind, LocalFolderKind);
    // The link's relative text "../odd/sub" is reported as the resolved absolute path.
    EXPECT_EQ(row("up").linkTarget, folder + "/sub");

    // A link counts as what it leads to, so "up" stays among the folders while "loop" and
    // "dangling" go.
    EXPECT_THAT(load(folder, true), ElementsAre("sub", "up"));
    test::setOption("switches/ShowHiddenFiles", true);
    EXPECT_THAT(load(folder), testing::Contains(".hidden"));
}

TEST_F(LocalSource, ALongListComesWholeAndInOrder)
{
    const QString folder = test::makeFolder("long");
    QStringList names;
    // The names are expected in the order of their numbers, with 10 after 9 and not after 1.
    for (int i = 0; i < 10'001; ++i) {
        names.append(QString::number(i));
        // The temporary QFile closes at the end of the statement, so thousands of open files do
        // not pile up.
        ASSERT_TRUE(QFile(folder + '/' + names.last()).open(QIODevice::WriteOnly));
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing two lists of ten thousand names.
    EXPECT_TRUE(load(folder) == names);
    EXPECT_EQ(model.items().last().filePath(), folder + "/10000");
}

TEST_F(LocalSource, AFolderThatCannotBeListedEndsEmpty)
{
    const QString locked = test::makeFolder("locked");
    test::writeFile("locked/secret");
    QStringList paths = {test::homePath("missing"), test::writeFile("file"),
                         test::makeFifo("pipe")};
    // The locked folder joins in only where removing permissions has an effect. Root, for example,
    // could list it all the same.
    if (test::permissionsApply() && QFile::setPermissions(locked, {}))
        paths.append(locked);

    for (const QString &path : std::as_const(paths))
        EXPECT_THAT(load(path), IsEmpty()) << qPrintable(path);
    // A listing that fails still reports its end exactly once. Without that, whoever waits for it
    // would never learn that it is over.
    EXPECT_EQ(arrivals, paths.size());
    // Gives the permissions back so that the folder can be entered and removed again.
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST_F(LocalSource, ASupersededListingNeverShows)
{
    // The two folders differ only in case, so a result matched to its request without regard to
    // case would show the wrong rows.
    test::writeFile("a/first");
    test::writeFile("A/second");
    QSignalSpy shown(&model, &QAbstractItemModel::modelReset);

    // Each request replaces the one before it while that may still be running. Going back and
    // forth between the same paths also means that an older result can carry a path that is wanted
    // again.
    request(test::homePath("a"));
    request(LocalLogic::rootIdentifier());
    request(test::homePath("A"));
    request(test::homePath("a"));
    EXPECT_THAT(load(test::homePath("A")), ElementsAre("second"));
    request(test::homePath("a"));
    // Clearing the path gives the last request up, so its rows must not arrive although no other
    // request follows.
    logic->clearRequestingPath();
    awaitAllTasks();

    // The one reset and the one arrival belong to the load of "A".
    EXPECT_EQ(shown.size(), 1);
    EXPECT_EQ(arrivals, 1);
}

// The window's first folder is listed while the window is made.
TEST_F(LocalSource, AnEarlyListingIsTakenOverOnlyForTheSameFolderReadTheSameWay)
{
    test::writeFile("a/file");
    test::makeFolder("a/sub");
    test::writeFile("b/other");
    struct Case
    {
        bool earlyFoldersOnly;
        const char *requested;
        bool foldersOnly;
        QStringList shown;
    };
    // The first two cases ask for just what was read early. The third wants files that the early
    // listing left out, and the fourth another folder, so both need a listing of their own.
    const Case cases[] = {
        {false, "a", false, {"file", "sub"}},
        {true, "a", true, {"sub"}},
        {true, "a", false, {"file", "sub"}},
        {false, "b", false, {"other"}},
    };
    for (const Case &c : cases) {
        QSignalSpy shown(&model, &QAbstractItemModel::modelReset);
        arrivals = 0;
        VeskFileListLocalDirLoadAsyncTask::startEarly(
            VeskFileListService::instance()->threadTaskPoster(), test::homePath("a"),
            c.earlyFoldersOnly);
        EXPECT_EQ(load(test::homePath(c.requested), c.foldersOnly), c.shown) << c.requested;
        // An early listing that was not taken over may still be running. Only after it has ended
        // can the rows and the single arrival prove that it was dropped.
        awaitAllTasks();
        EXPECT_EQ(test::displayNames(model), c.shown);
        EXPECT_EQ(arrivals, 1);
        // Without this the rows of one case would still be there when the next case asks for the
        // same folder.
        model.clearItems();
    }
}

TEST_F(LocalSource, OnlyAReloadKeepsTheRowsWhileItWaits)
{
    test::writeFile("a/one");
    load(test::homePath("a"));
    test::writeFile("a/two");

    request(test::homePath("a"));
    // The request is for the folder already shown, so the old row stays until the new listing
    // replaces it.
    EXPECT_THAT(test::displayNames(model), ElementsAre("one"));
    awaitListing();
    EXPECT_THAT(test::displayNames(model), ElementsAre("one", "two"));

    // The rows no longer come from the folder, so asking for it again is not a reload. They have
    // to go at once, before the listing arrives, or cloud rows would stand under a local path.
    model.clearItems();
    model.appendItems({test::item("from the cloud", CloudFileKind)}, false);
    request(test::homePath("a"));
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(LocalSource, StandardFoldersStayInPlaceAndStandOnTheComputerPage)
{
    // The desktop is set to the home folder itself, so it gets no entry of its own on the computer
    // page. The documents folder has a name on disk that differs from the one shown.
    test::writeFile(".config/user-dirs.dirs", "XDG_DESKTOP_DIR=\"$HOME\"\n"
                                              "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n");
    const QString papers = test::makeFolder("Papers");
    test::makeFolder("Other");
    // The file was written while the process was running, so the folders have to be read again for
    // it to count.
    VeskFileListUtil::refreshUserFolders();

    load(test::homePath());
    EXPECT_EQ(row("Papers").displayName, "Documents");
    EXPECT_EQ(row("Papers").filePath(), papers);
    EXPECT_FALSE(row("Papers").canDelete || row("Papers").canRename || row("Papers").sortable);
    EXPECT_TRUE(row("Other").canDelete && row("Other").canRename && row("Other").sortable);
    // QIcon has no comparison of its own. Equal cache keys mean that both are copies of the same
    // icon.
    EXPECT_EQ(row("Papers").icon.cacheKey(), VeskFileListUtil::documentsFolderIcon().cacheKey());
    EXPECT_EQ(row("Other").icon.cacheKey(), VeskFileListUtil::defaultFolderIcon().cacheKey());

    const QStringList page = load(LocalLogic::rootIdentifier());
    EXPECT_EQ(model.items().first().filePath(), "/");
    EXPECT_EQ(page.first(), logic->driveDisplayName("/"));
    EXPECT_THAT(page.mid(page.size() - 2), ElementsAre("Documents", "Other Position"));
    EXPECT_FALSE(page.contains("My Desktop"));
    // The mount table of the system also holds places like /proc, which are no drives for a user.
    EXPECT_FALSE(model.containsRoleValue(FilePathRole, "/proc"));
    for (const FileInfo &item : model.items())
        EXPECT_FALSE(item.icon.isNull() || item.canDelete) << qPrintable(item.displayName);

    load("/");
    // Joining a name to the root must not double the slash into "//etc".
    EXPECT_EQ(row("etc").filePath(), "/etc");
}

TEST_F(LocalSource, AServerListsItsSharesAndAShareItsMountedFolder)
{
    VESK_SKIP_WITHOUT(test::SambaServer);
    test::SambaServer samba;
    ASSERT_TRUE(samba.start());
    test::writeFile(samba.sharedFolder("public") + "/a.txt");
    const QString server = "\\\\" + samba.server();
    platform::ConnectOptions signedIn;
    // Answers the question for credentials in code, so that no dialog is needed.
    signedIn.askCredentials = [](const platform::CredentialsRequest &) {
        return platform::Credentials{test::SambaServer::user(), "W", test::SambaServer::Password};
    };
    // load() passes no credentials, so the server has to be signed in to before it is listed.
    platform::connectShare({samba.server(), {}, {}}, signedIn);

    EXPECT_THAT(load(server), ElementsAre("private", "public"));
    const FileInfo share = row("public");
    EXPECT_EQ(share.filePath(), server + "\\public");
    EXPECT_TRUE(share.networkPath);
    // A share is an entry of its server and not a folder in a file system, so it can be neither
    // renamed nor deleted.
    EXPECT_FALSE(share.canRename || share.canDelete || share.sortable);

    const QString mounted =
        platform::connectShare({samba.server(), "public", {}}, signedIn).localPath;
    // Inside a share the rows carry the path of the mounted folder and no longer the "\\server"
    // form, so they can be used like other local files.
    EXPECT_THAT(load(share.filePath()), ElementsAre("a.txt"));
    EXPECT_EQ(row("a.txt").filePath(), mounted + "/a.txt");
}

TEST(LocalPaths, TheParentIsTakenFromTheText)
{
    // No path is looked up on disk, so "/gone/long ago/" has a parent although it need not exist,
    // and its final slash does not count as a level. In a path that starts with "/" the backslash
    // is part of a name; in one that starts with two backslashes it separates, and the server is
    // the top.
    const std::pair<QString, QString> cases[] = {
        {"", ""},
        {"/", ""},
        {LocalLogic::rootIdentifier(), ""},
        {"/home", "/"},
        {"/gone/long ago/", "/gone"},
        {R"(/a/b\c)", "/a"},
        {R"(\\srv\docs\a)", R"(\\srv\docs)"},
        {R"(\\srv\docs)", R"(\\srv)"},
        {R"(\\srv)", ""},
    };
    for (const auto &[path, parent] : cases)
        EXPECT_EQ(LocalLogic::parentPath(path), parent) << qPrintable(path);
}

TEST_F(LocalSource, ThumbnailsComeInIconModesOnlyAndToTheirOwnRow)
{
    // The names differ only in case and the shapes are opposite, wide and tall, so a thumbnail put
    // on the wrong row shows in its size.
    writeImage("pictures/a.png", {800, 400});
    writeImage("pictures/A.png", {400, 800});
    test::writeFile("pictures/a.png.bak");
    test::writeFile("pictures/broken.png", "no picture");
    // The pipe comes first by name. A worker that opened it would block there and never reach the
    // images.
    test::makeFifo("pictures/0 pipe.png");
    // The link has no suffix that says it is an image, yet it is expected to get the thumbnail of
    // its target.
    test::makeLink("pictures/link", "a.png");
    load(test::homePath("pictures"));
    logic->requestThumbnails();
    awaitAllTasks();
    // The view is not in an icon mode yet, so the request above must not have produced anything.
    EXPECT_TRUE(thumbnailSize("a.png").isEmpty());

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    for (const int mode : {provider::LargeIconsMode, provider::ExtraLargeIconsMode}) {
        viewConfig.setViewMode(mode);
        const int edge = viewConfig.currentConfig().iconSize.width();
        changed.clear();
        logic->requestThumbnails();
        // Three rows change: the two images and the link. The broken image, the pipe and the
        // ".bak" file must announce nothing.
        ASSERT_TRUE(test::waitFor([&] { return changed.size() == 3; }));
        // The longer side fills the edge and the shape is kept: with an edge of 96, an image of
        // 800 by 400 becomes 96 by 48.
        EXPECT_EQ(thumbnailSize("a.png"), QSize(edge, edge / 2));
        EXPECT_EQ(thumbnailSize("A.png"), QSize(edge / 2, edge));
        EXPECT_EQ(thumbnailSize("link"), QSize(edge, edge / 2));
    }
    EXPECT_TRUE(thumbnailSize("a.png.bak").isEmpty());
    // The change names just this role, so views need not take the other data of the row for
    // changed.
    EXPECT_THAT(changed.first().at(2).value<QVector<int>>(), ElementsAre(ThumbnailRole));
}

// The worker looks through every name, and finds an image behind sixty thousand other files.
TEST_F(LocalSource, AnImageBehindManyOtherFilesIsPrefetched)
{
    constexpr int OtherFiles = 60'000;
    const QString folder = test::makeFolder("many");
    for (int file = 0; file < OtherFiles; ++file)
        QFile(QString("%1/f%2.txt").arg(folder).arg(file)).open(QIODevice::WriteOnly);
    writeImage("many/z.png", {800, 400});
    viewConfig.setViewMode(provider::LargeIconsMode);
    load(folder);
    // Makes sure that the listing is whole first; otherwise the image might be missing from the
    // rows and not just lack its thumbnail.
    ASSERT_EQ(model.items().size(), OtherFiles + 1);

    logic->requestThumbnails();
    const int edge = viewConfig.currentConfig().iconSize.width();
    // The size is read from the record and never asked for through the model's role, so the
    // thumbnail can only come from the request above.
    EXPECT_TRUE(test::waitFor([&] { return thumbnailSize("z.png") == QSize(edge, edge / 2); }));
}

TEST_F(LocalSource, ThumbnailsFollowTheViewWithinTheirBudget)
{
    constexpr int Count = 400;
    const QString image = writeImage("image.png", {256, 256});
    // Every row links to one file, which gives 400 separate thumbnails for the price of a single
    // image.
    for (int i = 0; i < Count; ++i)
        test::makeLink(QString("photos/%1.png").arg(i), image);
    viewConfig.setViewMode(provider::ExtraLargeIconsMode);
    load(test::homePath("photos"));

    // Looks at the record, so that checking a row does not ask for its thumbnail as show() does.
    const auto isHeld = [this](int i) { return !model.items().at(i).details->thumbnail.isNull(); };
    // Reads twenty rows through the model as a view would, again and again until each has a
    // thumbnail. All twenty must be held in the same pass, so the budget may not push out rows
    // that are on show.
    const auto show = [&](int first) {
        return test::waitFor([&] {
            int shown = 0;
            for (int i = first; i < first + 20; ++i)
                shown += !model.index(i).data(ThumbnailRole).value<QPixmap>().isNull();
            return shown == 20;
        });
    };
    for (int first = 0; first < Count; first += 20)
        ASSERT_TRUE(show(first)) << first;

    // One thumbnail counts 256 * 256 * 4 = 262,144 bytes, so all 400 together would take 100 MiB.
    qint64 bytes = 0;
    for (int i = 0; i < Count; ++i)
        bytes += isHeld(i) * 256 * 256 * 4;
    EXPECT_LE(bytes, LocalThumbnailLoader::BudgetBytes);
    // Row 0 was shown first and longest ago, so it has been let go of by now. Showing it again
    // must bring its thumbnail back.
    EXPECT_FALSE(isHeld(0));
    EXPECT_TRUE(show(0));
}
