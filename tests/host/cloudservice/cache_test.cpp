// Downloads into the cache, and saves out of it.

#include "servicetest.h"

#include <cloudservice/standin.h>

using testing::ElementsAre;

// Downloads files from the test cloud into the local cache, saves over the copies there and checks
// the pushes, the disk and the next listing against each other. The fixture collects every pushed
// item state under its file id, so a test can follow a download from its first step to its last.
// download() runs one to its end, while sendDownload() returns at once for tests that look or step
// in halfway. A save is a plain write into the cache, which a later listing carries into the
// cloud.
class CloudCache : public CloudService
{
protected:
    CloudCache()
    {
        QObject::connect(cloud.events(), &VLumoEventObject::signal_notifyRecentFileStateChanged,
                         &client, [this](const QVector<lumo::CloudItem> &items) {
                             for (const lumo::CloudItem &item : items)
                                 states[item.fileId].push_back(item);
                         });
    }

    QString sendDownload(const QStringList &paths)
    {
        auto arg = request<lumo::DownloadItemsArg>();
        for (const QString &path : paths) {
            lumo::CloudItem &item = arg.subItems.emplace_back();
            // Each item carries its own group, and the request as a whole ends up with that of the
            // last path. A download may thus span groups, as with "my/Notes/a.docx" and
            // "teams/Design/empty.docx".
            arg.groupId = item.groupId = groupId(path);
            item.fileId = id(path);
            // The service must work out the target from the ids. Were it to use these fields, the
            // copy would not appear at the cache path the tests look at.
            item.name = item.cache = "../ignored";
        }
        return client.send("downloadItems", "DownloadItemsArg", arg);
    }

    lumo::CloudItem endOf(const QString &path)
    {
        EXPECT_TRUE(cloud.waitUntilIdle());
        // Looking up a file without pushes adds an empty entry to states, so a test that counts
        // the entries has to do so before it calls this.
        const auto &pushed = states[id(path)];
        return pushed.empty() ? lumo::CloudItem() : pushed.back();
    }

    lumo::CloudItem download(const QString &path)
    {
        // Without this, the end of an earlier download of the same file could pass for the end of
        // this one.
        states.clear();
        sendDownload({path});
        return endOf(path);
    }

    std::map<std::string, std::vector<lumo::CloudItem>> states; // by file id
};

TEST_F(CloudCache, ADownloadIsAnsweredFirstAndAppearsOnlyWhenComplete)
{
    // Slows the download so that the moments between the reply and the end can be observed.
    test::setOption("cloud/downloadMs", 300);
    test::setOption("cloud/latencyMs", 50);
    const QByteArray content(1'000'000, 'x');
    cloud.addFile("my/Notes/a.docx", content);
    cloud.addFile("teams/Design/empty.docx", "");
    const QString copy = cloud.cachePath("my/Notes/a.docx");

    client.replyTo(sendDownload({"my/Notes/a.docx", "teams/Design/empty.docx"}));
    EXPECT_TRUE(states.empty());
    ASSERT_TRUE(test::waitFor([&] { return QFile::exists(copy); }));
    // Looked at as soon as the file exists. A copy written in place would be caught here with
    // fewer than 1,000,000 bytes.
    EXPECT_EQ(QFileInfo(copy).size(), content.size());

    const lumo::CloudItem end = endOf("my/Notes/a.docx");
    EXPECT_EQ(end.fileState, lumo::FileState::DownloadOK);
    // In a pushed item, cache is the folder and name the file within it.
    EXPECT_EQ(end.cache + '/' + end.name, copy.toStdString());
    // A file without content has no bytes to make progress on, but still has to reach its end.
    EXPECT_EQ(endOf("teams/Design/empty.docx").fileState, lumo::FileState::DownloadOK);

    const auto &steps = states[end.fileId];
    EXPECT_EQ(steps.front().fileState, lumo::FileState::Downloading);
    EXPECT_EQ(steps.front().taskId, end.taskId);
    // Progress may stand still between two pushes but must not fall.
    EXPECT_TRUE(std::is_sorted(steps.begin(), steps.end(),
                               [](auto &a, auto &b) { return a.progress < b.progress; }));

    // A listing reports Downloaded where the push that ends a download says DownloadOK.
    EXPECT_EQ(list("my/Notes")["a.docx"].fileState, lumo::FileState::Downloaded);
    // Asking again for a file that is already there must also end in a push, or a client would
    // wait for ever.
    EXPECT_EQ(download("my/Notes/a.docx").fileState, lumo::FileState::DownloadOK);
}

TEST_F(CloudCache, ACancelledOrFailedDownloadLeavesNothing)
{
    QStringList paths;
    for (int i = 0; i < 6; ++i) {
        paths.append(QString("my/%1.docx").arg(i));
        cloud.addFile(paths.last());
    }
    // Keeps all six downloads from finishing, so that each is still there to be cancelled.
    cloud.setFault("download", "silent");
    sendDownload(paths);
    // The task ids are known only from the pushes, so every file needs its first one before the
    // ids can be gathered.
    ASSERT_TRUE(test::waitFor([&] { return int(states.size()) == paths.size(); }));

    QStringList tasks;
    for (const auto &entry : states)
        tasks.append(QString::fromStdString(entry.second.front().taskId));
    // takeFirst() runs once, when the lambda is made. The lambda keeps that one id for both of its
    // calls, and tasks is left with the other five for the request below.
    const auto cancel = [this, task = tasks.takeFirst()] {
        const QString request = client.proxy.asyncCall("cancelTask", {task}, &client, "onReply");
        return client.result<VRpcResponse>(request).values.value("code");
    };
    EXPECT_EQ(cancel(), "1");
    client.sendIpc("doTransFileActionByCacheItemId",
                   {{"action", "2"}, {"cacheItemIDs", tasks.join('|').toStdString()}});
    for (const QString &path : qAsConst(paths))
        EXPECT_EQ(endOf(path).fileState, lumo::FileState::DownloadCanceled);
    // The same task again: there is nothing left to cancel, and the code says so.
    EXPECT_EQ(cancel(), "0");

    cloud.setFault("download", "fail");
    EXPECT_EQ(download(paths.first()).fileState, lumo::FileState::DownloadFailed);
    // Looks through hidden files and subfolders too, so a partial download left under another name
    // would show up.
    EXPECT_THAT(contentsBelow("cache") + contentsBelow("cloudstate"), ElementsAre());
}

// As a transfer over a link that comes back, though nobody is waiting for it any more.
TEST_F(CloudCache, AStalledDownloadGoesOnOnceTheFaultIsLifted)
{
    cloud.addFile("my/a.docx", "content");
    cloud.setFault("download", "silent");
    sendDownload({"my/a.docx"});
    ASSERT_TRUE(test::waitFor([&] { return !states.empty(); }));
    // Gives the download time in which it could wrongly complete.
    QTest::qWait(100);
    // A stalled download still counts as work, so waiting for idle would not succeed until the
    // fault is lifted.
    EXPECT_FALSE(cloudservice::isIdle());
    EXPECT_FALSE(QFile::exists(cloud.cachePath("my/a.docx")));

    cloud.setFault("download", {});
    EXPECT_EQ(endOf("my/a.docx").fileState, lumo::FileState::DownloadOK);
    EXPECT_EQ(test::readFile(cloud.cachePath("my/a.docx")), "content");
}

TEST_F(CloudCache, ASaveIsInTheCloudAtTheNextListingAndKeepsTheId)
{
    const QString fileId = cloud.addFile("my/a.docx", "version 1");
    download("my/a.docx");
    // The cloud has no folder "New" yet, so the upload has to create it.
    test::writeFile(cloud.cachePath("my/New/b.docx"), "new");

    // "version 2" and "version 3" are both nine bytes long, so a change cannot be told by size
    // alone. "short" is shorter, so remains of the longer text would show.
    for (const char *content : {"version 2", "version 3", "short"}) {
        test::writeFile(cloud.cachePath("my/a.docx"), content);
        const lumo::CloudItem item = list("my")["a.docx"];
        EXPECT_EQ(test::readFile(cloud.backingPath("my/a.docx")), content);
        EXPECT_EQ(item.id, fileId.toStdString());
        EXPECT_EQ(item.fileState, lumo::FileState::Downloaded);
    }
    EXPECT_EQ(test::readFile(cloud.backingPath("my/New/b.docx")), "new");
    // An ordinary save replaces the cloud's version without putting it in the trash.
    EXPECT_THAT(contentsBelow("cloudstate/trash"), ElementsAre());
}

TEST_F(CloudCache, AnOldCopyIsNeitherHandedOutNorUploaded)
{
    cloud.addFile("my/changed.docx", "old");
    cloud.addFile("my/deleted.docx");
    download("my/changed.docx");
    download("my/deleted.docx");
    // Which version a copy was made from has to be remembered across a restart.
    cloudservice::restart();

    cloud.addFile("my/changed.docx", "changed elsewhere");
    ASSERT_TRUE(QFile::remove(cloud.backingPath("my/deleted.docx")));
    // The leftover copy of the deleted file was never edited. Treating it as a save would upload
    // it and bring the file back.
    EXPECT_THAT(names("my"), ElementsAre("changed.docx"));
    EXPECT_EQ(list("my")["changed.docx"].fileState, lumo::FileState::NotDownloaded);

    download("my/changed.docx");
    EXPECT_EQ(test::readFile(cloud.cachePath("my/changed.docx")), "changed elsewhere");
}

TEST_F(CloudCache, AConflictLosesNeitherVersion)
{
    cloud.addFile("my/a.docx", "old");
    download("my/a.docx");
    // Both sides now differ from the version that was downloaded.
    cloud.addFile("my/a.docx", "theirs");
    test::writeFile(cloud.cachePath("my/a.docx"), "mine");

    // The download meets a copy with unsent changes and must not write "theirs" over it.
    download("my/a.docx");
    list("my");
    EXPECT_EQ(test::readFile(cloud.backingPath("my/a.docx")), "mine");
    // The local version wins, and the one it replaces is kept in the trash.
    EXPECT_THAT(contentsBelow("cloudstate/trash"), ElementsAre("theirs"));
}

TEST_F(CloudCache, CopiesFollowARename)
{
    cloud.addFile("my/Notes/a.docx");
    download("my/Notes/a.docx");
    EXPECT_EQ(rename("my/Notes", "Papers").state, 0);
    // The copies have to move along with both renames. One left under its old name could pass for
    // a new save and bring "Notes" back at the next listing.
    EXPECT_EQ(rename("my/Papers/a.docx", "b.docx").item.fileState, lumo::FileState::Downloaded);
    EXPECT_THAT(names("my"), ElementsAre("Papers"));
    EXPECT_THAT(names("my/Papers"), ElementsAre("b.docx"));
    EXPECT_THAT(contentsBelow("cloudstate/trash"), ElementsAre());
}
