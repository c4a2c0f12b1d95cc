/*
 * Follows transfers and thumbnails into the rows of a cloud list. Pushed states and replies fed in
 * by hand change a row's state, progress and path, which are read back from the model, while
 * timers below the source move the progress and allow a cancel. The thumbnail tests wait for a
 * number of filled rows, as images arrive some time after the request.
 */
#include "bridgetest.h"

#include <QTimer>

using tev::lumo::FileState;

class RowTransfers : public BridgeTest
{
protected:
    RowTransfers()
    {
        FileInfoList rows;
        // One id is the beginning of the other, so a match by prefix or by part of the text would
        // change both rows.
        for (const QString id : {"12", "123"}) {
            FileInfo row = test::item(id, CloudFileKind);
            row.details.edit().fileId = id;
            row.details.edit().taskId = "task" + id;
            rows.append(row);
        }
        list().model.appendItems(rows, false);
    }

    const FileInfo &row(int number) { return list().model.items().at(number); }

    int runningTimers()
    {
        const auto timers = source()->findChildren<QTimer *>();
        return int(std::count_if(timers.begin(), timers.end(), std::mem_fn(&QTimer::isActive)));
    }

    // Starts the download of the first row by its reply alone, without a request to the service.
    void startDownload()
    {
        DownloadCloudFileResult started;
        started.fileId = "12";
        started.taskId = "task12";
        reply("onDownloadFileFromCloud", "id", started);
    }
};

TEST_F(RowTransfers, ADownloadChangesOnlyTheRowWithTheWholeId)
{
    const QSignalSpy downloads(source(), &VeskContentModelCloudLogic::cloudFileDownloaded);
    pushTransfers({transfer("12", FileState::Downloading, 40)});
    EXPECT_EQ(row(0).details->progress, 40);
    pushTransfers({transfer("12", FileState::DownloadOK)});

    EXPECT_EQ(row(0).details->fileState, CloudState::DownloadOK);
    // The path leads into the cache only once the download is complete; the other row keeps its
    // own.
    EXPECT_EQ(row(0).filePath(), "/cache/12.docx");
    EXPECT_EQ(row(1).details->fileState, CloudState::NotDownloaded);
    EXPECT_EQ(row(1).filePath(), "/folder/123");
    EXPECT_EQ(downloads.size(), 1);
}

TEST_F(RowTransfers, EachBadEndLeavesItsOwnState)
{
    const std::pair<FileState::type, int> ends[] = {
        {FileState::DownloadFailed, CloudState::NotDownloaded},
        {FileState::UploadCanceled, CloudState::NotUploaded},
        {FileState::DownloadCanceled, CloudState::NotDownloaded},
        {FileState::VersionConflict, CloudState::UploadFailed},
    };
    for (const auto &[pushed, shown] : ends) {
        // A bad end clears the task id, so it is set again for each round, and the pushed
        // Uploading puts the row back into a running state first.
        list().model.setData(list().model.index(0), "task12", TaskIdRole);
        pushTransfers({transfer("12", FileState::Uploading), transfer("12", pushed)});
        EXPECT_EQ(row(0).details->fileState, shown) << pushed;
        EXPECT_EQ(row(0).details->taskId, "");
        EXPECT_EQ(row(1).details->taskId, "task123");
    }
}

TEST_F(RowTransfers, ANameThatLeavesTheCacheIsAFailedDownload)
{
    // The pushed name becomes part of a path in the cache. One that climbs out of it, or names no
    // file, must end as a failed download and leave the row's path as it was.
    for (const char *name : {"../../x", "..", ""}) {
        auto done = transfer("12", FileState::DownloadOK);
        done.name = name;
        pushTransfers({transfer("12", FileState::Downloading), done});
        EXPECT_EQ(row(0).details->fileState, CloudState::NotDownloaded) << name;
        EXPECT_EQ(row(0).filePath(), "/folder/12");
    }
}

TEST_F(RowTransfers, TheTimersRunOnlyWhileTheyHaveWork)
{
    EXPECT_EQ(runningTimers(), 0);
    startDownload();
    // One timer moves the progress and stops at 1.0; the other waits until the transfer may be
    // cancelled.
    EXPECT_EQ(runningTimers(), 2);
    EXPECT_LT(row(0).details->downloadProgress, 1.0);
    ASSERT_TRUE(test::waitFor([&] { return row(0).details->downloadProgress == 1.0; }));
    EXPECT_EQ(runningTimers(), 1);

    // Moving the start five seconds back makes the row cancelable without waiting for that time to
    // pass.
    list().model.setData(list().model.index(0), QDateTime::currentDateTime().addSecs(-5),
                         TransferStartTimeRole);
    ASSERT_TRUE(test::waitFor([&] { return row(0).transferCancelable; }));
    // The end of the transfer stops the last timer and withdraws the cancel as well.
    pushTransfers({transfer("12", FileState::DownloadOK)});
    EXPECT_EQ(runningTimers(), 0);
    EXPECT_FALSE(row(0).transferCancelable);
}

TEST_F(RowTransfers, ACancelCountsOnlyWithACodeOtherThanZero)
{
    startDownload();
    source()->cancelSyncTask(list().model.index(0));
    settle(); // the service knows no such task
    EXPECT_EQ(row(0).details->fileState, CloudState::Downloading);

    // Answers the cancel sent above, under its own id. Code 1 counts as cancelled, so only now
    // does the row leave Downloading.
    VRpcResponse cancelled;
    cancelled.values["code"] = "1";
    reply("onCancelSyncTask", lastRequestId(), cancelled);
    EXPECT_EQ(row(0).details->fileState, CloudState::NotDownloaded);
}

class CloudThumbnails : public BridgeTest
{
protected:
    int rowsWithThumbnail()
    {
        const FileInfoList &rows = list().model.items();
        return int(std::count_if(rows.begin(), rows.end(), [](const FileInfo &row) {
            return !row.details->thumbnail.isNull();
        }));
    }
};

TEST_F(CloudThumbnails, ImagesGetThemInAnIconModeOnly)
{
    constexpr int Images = 70; // more than are decoded at a time
    for (int i = 0; i < Images; ++i)
        cloud.addImage(QString("my/%1.png").arg(i));
    cloud.addFile("my/text.docx");
    cloud.addFile("my/broken.png");
    open();
    // Opening the folder in the mode it starts with asks for no thumbnails.
    EXPECT_EQ(cloud.requestCount("getFileThumbnail"), 0);

    list().viewConfig.setViewMode(provider::LargeIconsMode);
    source()->requestImageThumbnails();
    // The document and the broken image must stay without one: a thumbnail for either would make
    // the count pass 70.
    EXPECT_TRUE(test::waitFor([&] { return rowsWithThumbnail() == Images; }));
    // All the images go into a single request, not one each.
    EXPECT_EQ(cloud.requestCount("getFileThumbnail"), 1);
}

TEST_F(CloudThumbnails, OneFindsItsRowAfterTheRowsHaveMovedOrTheListHasGone)
{
    const std::string gone = cloud.addFile("my/a.docx").toStdString();
    const std::string kept = cloud.addFile("my/b.docx").toStdString();
    cloud.addFile("my/c.docx");
    cloud.addImage("image.png");
    const std::string image = cloud.backingPath("image.png").toStdString();
    list().viewConfig.setViewMode(provider::CoverMode);
    open();

    emit cloud.events()->signal_notifyFileThumbnail({{{gone, image}, {kept, image}}});
    // Removed while the images may still be decoding. The rows below move up, so a result kept by
    // row number would miss; it has to find b.docx by its id, and the one for a.docx is dropped.
    list().model.removeRow(list().row("a.docx").row());
    ASSERT_TRUE(test::waitFor([&] { return rowsWithThumbnail() == 1; }));
    EXPECT_FALSE(list().row("b.docx").data(ThumbnailRole).value<QPixmap>().isNull());

    emit cloud.events()->signal_notifyFileThumbnail({{{kept, image}}});
    // The list goes while a result may be on its way. Settling lets it arrive, and the test passes
    // if nothing touches the destroyed list.
    destroyList();
    settle();
}
