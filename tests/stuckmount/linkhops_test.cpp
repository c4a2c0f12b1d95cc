// A link whose target lies in a mount that answers, but leads on from there, through another link,
// into one that does not: the look at it waits on the lane of the mount that hangs, and on no
// other.

#include "stuckwindow.h"

#include "support/testdialog.h"

#include "veskfilelist/veskcontentwidget.h"

#include <platform/mounts.h>

#include <QElapsedTimer>

#include <unistd.h>

using test::Dialog;

namespace {

constexpr qint64 ListedWithinMs = 1000 * STUCKMOUNT_SLOWDOWN;

class LinkHopsTest : public test::OnStuckMount
{
protected:
    void setUpMounted() override
    {
        ASSERT_TRUE(live.mount());
        ASSERT_EQ(::symlink(QFile::encodeName(mount.path("stuck")).constData(),
                            QFile::encodeName(live.path("hop")).constData()),
                  0);
        platform::refreshMounts();
        mount.blockStuckFolder();
    }

    // The kind of each row, once the folder is listed, which must be soon.
    QMap<QString, int> kindsIn(const QString &folder)
    {
        QMap<QString, int> kinds;
        Dialog dialog;
        dialog.waitsForFirstListing = false;
        QElapsedTimer listing;
        listing.start();
        dialog.open(Dialog::in(folder), [&] {
            EXPECT_TRUE(test::waitFor(
                [&] { return dialog.list()->listingState() == VeskContentWidget::Listed; }));
            EXPECT_LT(listing.elapsed(), ListedWithinMs);
            const QAbstractItemModel *rows = dialog.fileView()->model();
            for (int row = 0; row < rows->rowCount(); ++row) {
                const QModelIndex index = rows->index(row, 0);
                kinds.insert(index.data(FileNameRole).toString(), index.data(KindRole).toInt());
            }
            dialog.press(Qt::Key_Escape);
        });
        return kinds;
    }

    test::StuckMount live{"live"}; // that always answers
};

// The desktop's links lead, through the live mount or through a link beside the desktop, into the
// folder that hangs: the desktop is listed whole at once, one thread waits in the mount that hangs,
// and the live mount's folder behind another link is still seen a folder, by the next dialog too.
TEST_F(LinkHopsTest, ALinkThroughALiveMountIntoOneThatHangsHoldsUpOnlyThatOne)
{
    const QString desktop = test::makeFolder("desktop");
    test::writeFile("desktop/a.txt");
    test::makeLink("desktop/share", live.path("hop"));
    test::makeLink("desktop/docs", live.path("ok"));
    test::makeLink("hop", mount.path("stuck"));
    ASSERT_EQ(::symlink("../hop", QFile::encodeName(desktop + "/near").constData()), 0);
    const QString other = test::makeFolder("other");
    test::makeLink("other/docs", live.path("ok"));

    const QMap<QString, int> first = kindsIn(desktop);
    EXPECT_EQ(first.keys(), QStringList({"a.txt", "docs", "near", "share"}));
    EXPECT_NE(first.value("share"), LocalFolderKind);
    EXPECT_NE(first.value("near"), LocalFolderKind);
    const QMap<QString, int> next = kindsIn(other);
    EXPECT_EQ(next.value("docs"), LocalFolderKind);
    EXPECT_EQ(test::threadsStuckInAFileSystem(), 1);
}

// A link's text that steps up out of the folder that hangs names a target that only that folder's
// mount can tell: the desktop is listed at once all the same, with the link as it reads.
TEST_F(LinkHopsTest, ALinkThatStepsUpOutOfAFolderThatHangsHoldsUpNoListing)
{
    const QString desktop = test::makeFolder("desktop");
    test::writeFile("desktop/a.txt");
    test::makeLink("desktop/up", mount.path("stuck/b.txt/../b.txt"));

    const QMap<QString, int> kinds = kindsIn(desktop);
    EXPECT_EQ(kinds.keys(), QStringList({"a.txt", "up"}));
    EXPECT_EQ(test::threadsStuckInAFileSystem(), 1);
}

} // namespace
