/*
 * Checks the service that the whole process shares, with its task poster and its location list,
 * and then the text fitting and view metrics used for drawing. The first test runs and ends the
 * event loop and leaves the service without a poster, so a test that posts jobs needs a process
 * where that one has not run. The location test lends the service a model and a view and expects
 * it to let go of both once they are destroyed.
 */
#include "support/listmodel.h"
#include "support/testing.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/delegates/veskfilelistdrawingprops.h"
#include "veskfilelist/veskfileview/models/veskabstractlocationlistmodel.h"
#include "veskfilelist/veskviewconfigprovider.h"

#include <brulite/vlitestyle.h>
#include <brulite/vthreadtaskposter.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QListView>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

TEST(FileListService, ThePosterEndsWithTheApplicationAndIsNotMadeAgain)
{
    VeskFileListService *service = VeskFileListService::instance();
    // A QPointer turns null when its object is destroyed, so the check after exec() notices the
    // deletion without touching freed memory.
    const QPointer<VThreadTaskPoster> poster = service->threadTaskPoster();
    ASSERT_TRUE(poster);
    EXPECT_EQ(VeskFileListService::instance()->threadTaskPoster(), poster.data());

    // quit() has no effect before the loop runs. The zero timer puts it off until exec() is
    // handling events.
    QTimer::singleShot(0, &QCoreApplication::quit);
    QCoreApplication::exec();

    EXPECT_FALSE(poster);
    EXPECT_EQ(service->threadTaskPoster(), nullptr);
}

// The poster's last jobs run while the application ends, when its object is already gone, as a
// listing that a host leaves behind does. A row that such a job builds, copies or changes must not
// need that object: Qt aborts the whole program where a pixmap is made without it, after every test
// has passed.
TEST(FileListService, AJobThatOutlivesTheApplicationObjectMayStillBuildAndCopyRows)
{
    FileInfo shown;
    // The row holds a real pixmap while the application object still exists, so the copy made
    // later in the job has pixmap data to share.
    shown.details.edit().thumbnail = QPixmap(4, 4);
    VeskFileListService::instance()->threadTaskPoster()->postTask(
        [shown](volatile bool &) {
            QDeadlineTimer patience(std::chrono::seconds(10));
            // The job holds on until the application object is gone. The ten seconds keep a run
            // where that never happens from hanging.
            while (QCoreApplication::instance() && !patience.hasExpired())
                QThread::msleep(1);
            if (QCoreApplication::instance()) {
                std::fputs("The application object outlived the poster's jobs\n", stderr);
                // The test body returned right after posting, so an expectation here would come
                // too late to count. Ending the process with a failing status still gets noticed.
                std::_Exit(EXIT_FAILURE);
            }
            FileInfo built;
            built.details.edit().aliasName = "Desktop";
            FileInfo copied = shown;
            copied.details.edit().aliasName = "Pictures";
        },
        {__func__, __FILE__, __LINE__});
}

TEST(FileListService, ForgetsTheLocationListOfAClosedDialog)
{
    // Both lookups answer true whatever they are asked, so a false from the service can only mean
    // that it no longer asks this model.
    struct Locations final : VeskAbstractLocationListModel
    {
        using VeskAbstractLocationListModel::VeskAbstractLocationListModel;
        void reload() override {}
        bool isAtItemLimit() const override { return false; }
        bool containsCloudItem(const QString &, const QString &) const override { return true; }
        bool containsLocationId(const QString &) const override { return true; }
    };
    VeskFileListService *service = VeskFileListService::instance();
    {
        // The model is declared before the view and so outlives it by one step: the view is
        // destroyed first, while its model still exists.
        Locations model(nullptr, nullptr);
        model.appendItems(test::items({"a/", "b/"}), false);
        QListView view;
        view.setModel(&model);
        view.setCurrentIndex(model.index(1));
        service->setLocationListModel(&model);
        service->setLocationListView(&view);

        EXPECT_EQ(service->currentLocationIndex().row(), 1);
        EXPECT_TRUE(service->containsCloudItem("1", "2") && service->containsLocationId("a"));
    }
    // The service was never told of the closing. It has to notice by itself that the model and
    // view are gone, and answer as if none had been set.
    EXPECT_EQ(service->locationListModel(), nullptr);
    EXPECT_FALSE(service->currentLocationIndex().isValid());
    EXPECT_FALSE(service->containsCloudItem("1", "2") || service->containsLocationId("a"));
}

TEST(DrawingProps, TheFittingPrefixFitsAndHasNoEllipsis)
{
    VeskFileListDrawingProps props;
    const QString text = "A rather long name of a file";
    const auto widthOf = [&](const QString &part) {
        return props.textWidth("VLiteLabel", VeskFileListDrawingProps::TextFont, part);
    };

    // The last two widths lie on either side of the exact fit: one pixel less than the text needs
    // has to cut it, the full width has to return it whole.
    for (int width : {1, 40, widthOf(text) - 1, widthOf(text)}) {
        const QString prefix =
            props.fittingPrefix("VLiteLabel", VeskFileListDrawingProps::TextFont, text, width);
        EXPECT_TRUE(text.startsWith(prefix)) << width;
        EXPECT_LE(widthOf(prefix), width);
        // The prefix must also be about as long as possible: two more characters have to be too
        // wide. A result of 5 characters passes if 7 do not fit, so being one short of the longest
        // is tolerated.
        EXPECT_TRUE(prefix == text || widthOf(text.left(prefix.size() + 2)) > width) << width;
    }
}

TEST(ViewConfigProvider, ScalesItsMetricsAndFallsBackToDetails)
{
    VLiteStyle::setScaleFactor(1.5);
    provider::VeskViewConfigProvider provider;
    EXPECT_FALSE(provider.isIconMode());
    EXPECT_EQ(provider.currentConfig().spacing1, 1);
    EXPECT_EQ(provider.currentConfig().spacing2, 27);

    provider.setViewMode(provider::LargeIconsMode);
    // With the factor 1.5 set above, 144 corresponds to 96 unscaled.
    EXPECT_EQ(provider.currentConfig().iconSize, QSize(144, 144));

    // For this value isIconMode() says true although the configuration is the one for details, so
    // neither answer can be derived from the other.
    provider.setViewMode(0x30);
    EXPECT_TRUE(provider.isIconMode());
    EXPECT_EQ(provider.currentConfig().mode, provider::DetailsMode);
}
