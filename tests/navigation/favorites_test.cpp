#include "treetest.h"

#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/veskfileview/menus/vesklocationlistmenu.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"
#include "widgets/veskmessagedlg.h"

#include <QApplication>
#include <QTimer>

namespace {

const QString Title = "recent";

class Favorites : public TreeTest
{
protected:
    QString pin(const QString &name)
    {
        const QString path = test::makeFolder(name);
        tree->onPinFavoriteLocRequest(path, {}, {}, {}, LocalFolderKind);
        EXPECT_TRUE(waitForRow(name));
        return path;
    }

    QStringList pinned() const
    {
        const int title = rows().indexOf(Title);
        return title < 0 ? QStringList() : rows().mid(title + 1);
    }

    void openContextMenu(const QString &name) const
    {
        emit view->customContextMenuRequested(centerOf(name));
    }
};

TEST_F(Favorites, TheNewestIsOnTopAlsoInTheNextDialog)
{
    cloud.addFolder("my/Notes");
    open();
    firstRequest();
    pin("first");
    tree->onPinFavoriteLocRequest({}, cloud.key("my/Notes"), cloud.groupId("my/Notes"),
                                  cloud.id("my/Notes"), CloudFolderKind);
    ASSERT_TRUE(waitForRow("Notes"));
    pin("third");
    const QStringList expected{"third", "Notes", "first"};
    EXPECT_EQ(pinned(), expected);

    open();
    ASSERT_TRUE(test::waitFor([&] { return pinned().size() == 3; }));
    EXPECT_EQ(pinned(), expected);
    EXPECT_TRUE(model->containsCloudItem(cloud.id("my/Notes"), cloud.groupId("my/Notes")));

    click("Notes");
    EXPECT_EQ(requests.last(), VeskFileListUtil::myCloudDocumentName() + "\\Notes");
    tree->onCancelPinFavoriteLocRequest({}, {}, cloud.groupId("my/Notes"), cloud.id("my/Notes"));
    ASSERT_TRUE(cloud.waitUntilIdle());
    EXPECT_EQ(pinned(), QStringList({"third", "first"}));
}

TEST_F(Favorites, LocalPathsThatDifferInCaseAreDifferentFolders)
{
    open();
    const QString upper = pin("Data");
    const QString lower = test::makeFolder("data");
    EXPECT_TRUE(model->containsLocationId(upper));
    EXPECT_FALSE(model->containsLocationId(lower));
    EXPECT_TRUE(model->containsLocationId(":cloudrootlocationidentifier"));

    tree->onCancelPinFavoriteLocRequest(lower, {}, {}, {});
    EXPECT_EQ(pinned(), QStringList{"Data"});
}

TEST_F(Favorites, TheMenuUnpinsAndTheLastOneTakesItsSectionAlong)
{
    open();
    firstRequest();
    const QStringList before = rows();
    const QString work = pin("work");
    click("work");

    openContextMenu("Documents");
    openContextMenu(Title);
    EXPECT_FALSE(QApplication::activePopupWidget());

    openContextMenu("work");
    auto *menu = tree->findChild<VeskLocationListMenu *>();
    ASSERT_TRUE(menu);
    // A merge that happens meanwhile must not take the menu's row away.
    QSignalSpy merged(model, &VeskLocationListSpecialModel::refreshModelAndReSelected);
    model->reload();
    ASSERT_TRUE(merged.wait());
    QTest::mouseClick(menu, Qt::LeftButton, {},
                      menu->actionGeometry(menu->actions().first()).center());
    EXPECT_EQ(rows(), before);
    EXPECT_EQ(highlight(), VeskFileListUtil::thisPcName());
    EXPECT_FALSE(VeskRecentFileProxy::instance()->containsRecord(work));
}

TEST_F(Favorites, AVanishedFolderIsReportedAndNotOpened)
{
    open();
    firstRequest();
    ASSERT_TRUE(QDir().rmdir(pin("work")));
    click("Documents");

    bool reported = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto *box = tree->findChild<VeskMessageDlg *>(); box && box->isVisible())
            reported = box->close();
    });
    closer.start(1);
    click("work");
    EXPECT_TRUE(reported);
    EXPECT_EQ(requests.last(), documents);
    EXPECT_EQ(highlight(), "Documents");
}

TEST_F(Favorites, FortyLocalFoldersAreTheLimit)
{
    open();
    for (int number = 1; number <= 40; ++number)
        pin(QString("folder%1").arg(number));
    const QString tooMany = test::makeFolder("folder41");
    tree->onPinFavoriteLocRequest(tooMany, {}, {}, {}, LocalFolderKind);
    EXPECT_FALSE(VeskRecentFileProxy::instance()->containsRecord(tooMany));
}

FileInfo localRecord(const QString &name, int position, int accessDay = 1)
{
    FileInfo record;
    record.kind = LocalFolderKind;
    record.displayName = name;
    record.setFilePath(name);
    record.recentPos = position;
    record.accessTime = QDate(2020, 1, accessDay).startOfDay();
    return record;
}

FileInfo cloudRecord(const QString &name, int orderKey)
{
    FileInfo record;
    record.kind = CloudFolderKind;
    record.displayName = record.details.edit().favoriteId = name;
    record.details.edit().orderKey = QString::number(orderKey);
    return record;
}

QString namesOf(const FavoriteOrder &order)
{
    QString names;
    for (const FileInfo &record : order.ordered())
        names += record.displayName;
    return names;
}

TEST(FavoriteOrder, SortsLocalRecordsInAmongTheCloudsAndStoresOnlyWhatOthersCannotKnow)
{
    FavoriteOrder order;
    EXPECT_FALSE(order.add({cloudRecord("Z", 30), cloudRecord("X", 10), cloudRecord("Y", 20),
                            localRecord("c", 3), localRecord("b", 0, 1), localRecord("a", 0, 2)}));
    EXPECT_EQ(namesOf(order), "abXYcZ");
    EXPECT_FALSE(order.isOutdatedBy({cloudRecord("X", 10), localRecord("unknown", 5)}));
    EXPECT_TRUE(order.isOutdatedBy({cloudRecord("X", 40)}));

    order.addPinnedKey("c");
    EXPECT_TRUE(order.add({localRecord("c", -1)}));
    EXPECT_EQ(namesOf(order), "cabXYZ");

    order.addUnpinnedKey("a");
    EXPECT_FALSE(order.remove({localRecord("a", 1)}));
    EXPECT_TRUE(order.remove({cloudRecord("X", 10)}));
    EXPECT_EQ(namesOf(order), "cbYZ");
    EXPECT_EQ(order.ordered().last().recentPos, 3);
}

} // namespace
