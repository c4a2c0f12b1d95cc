#include "treetest.h"

#include "cloud/veskcloudproxy.h"
#include "shell/veskfiledialogcontentwidget.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/veskcontentwidget.h"
#include "widgets/vesktoastmanager.h"

using namespace VeskFileListUtil;

namespace {

// With the window's real content column.
class LocationsWithContent : public TreeTest
{
protected:
    void attachColumn()
    {
        column = std::make_unique<VeskFileDialogContentWidget>(nullptr, &params);
        tree->setCurContainWidget(column.get());
        QObject::connect(tree.get(), &VeskNavigationTree::requestLocationFiles, column.get(),
                         &VeskFileDialogContentWidget::onRequestLocationFiles);
    }

    [[nodiscard]] bool goTo(const QString &path, const QString &id = {})
    {
        column->requestLocationFiles(path, id);
        tree->informLocationChanged(path, id);
        return test::waitFor([&] {
            Location shown;
            column->list()->currentLocation(shown.path, shown.id);
            return shown.path == path;
        });
    }

    std::unique_ptr<VeskFileDialogContentWidget> column;
};

TEST_F(LocationsWithContent, AnEntryLeadsBackOnceToWhereTheUserWasBelowIt)
{
    const QString work = test::makeFolder("Documents/work");
    save();
    attachColumn();
    firstRequest();
    ASSERT_TRUE(goTo(work));

    click("My Desktop");
    click("Documents");
    EXPECT_EQ(requests.last(), work);
    click("Documents");
    EXPECT_EQ(requests.last(), documents);
}

TEST_F(LocationsWithContent, OnlyTheShownFoldersSyncFailureLeavesIt)
{
    cloud.addFolder("my/Notes");
    const QString key = cloud.key("my/Notes");
    save();
    attachColumn();
    firstRequest();
    ASSERT_TRUE(goTo(myCloudDocumentName() + "\\Notes", "0@virutal_item\\" + key));
    requests.clear();

    emit VeskCloudProxy::instance()->sig_syncFolderFail(key.mid(1));
    EXPECT_EQ(requests, QStringList());

    emit VeskCloudProxy::instance()->sig_syncFolderFail(key);
    EXPECT_EQ(requests, QStringList{desktop});
    EXPECT_TRUE(VeskToastManager::instance()->currentToast());
    click(myCloudDocumentName());
    EXPECT_EQ(requests.last(), myCloudDocumentName());
}

} // namespace
