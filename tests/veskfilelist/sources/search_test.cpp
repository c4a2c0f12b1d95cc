/*
 * Runs the search model against a folder on disk and a cloud set up by the test. start() empties
 * the rows and sends a search either way; results come back later through the logic's signals, and
 * the fixture notes each answer as a number of rows or as Unavailable. find() also waits for a
 * local search to end and returns the names. Many tests send a second search before the first has
 * answered, to check that only the last one fills the list.
 */
#include "support/listmodel.h"
#include "support/testcloud.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/veskfileview/models/veskfilelistsearchmodel.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelsearchlogic.h"
#include "veskfilelist/veskfileview/sources/veskeverythingsearchwrapper.h"

#include <QDir>
#include <QThreadPool>

#include <cstdio>
#include <cstdlib>

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

class Search : public testing::Test
{
protected:
    // The root is set before any model exists, so the first search already looks there.
    Search() { test::setOption("search/roots", test::makeFolder("disk")); }

    // As a dialog does on its first search.
    void createModel()
    {
        // On a second call the new model is built before the old one is destroyed. The logic
        // pointer and both connections must then be renewed, as they belonged to the old model.
        model = std::make_unique<VeskFileListSearchModel>(nullptr, &viewConfig);
        logic = model->searchLogic();
        QObject::connect(logic, &VeskContentModelSearchLogic::itemsAdded,
                         [this](const FileInfoList &items) { answers.append(items.size()); });
        QObject::connect(logic, &VeskContentModelSearchLogic::localSearchUnavailable,
                         [this] { answers.append(Unavailable); });
    }

    void start(const QString &keyword, bool inCloud)
    {
        if (!model)
            createModel();
        model->clearItems();
        // The cloud's name and virtual id select the cloud; a local folder comes with an empty id.
        EXPECT_TRUE(inCloud ? model->search(keyword, VeskFileListUtil::myCloudDocumentName(),
                                            VeskFileListUtil::myCloudVirtualId())
                            : model->search(keyword, "/home", {}));
    }

    QStringList find(const QString &keyword)
    {
        start(keyword, false);
        // Waits for the pending flag and not for an answer, because a blank keyword never produces
        // one.
        EXPECT_TRUE(test::waitFor([this] { return !logic->hasPendingLocalSearch(); }));
        return test::displayNames(*model);
    }

    test::Cloud cloud;
    provider::VeskViewConfigProvider viewConfig;
    std::unique_ptr<VeskFileListSearchModel> model;
    VeskContentModelSearchLogic *logic = nullptr;
    QList<int> answers; // the number of rows, or:
    static constexpr int Unavailable = -1;
};

} // namespace

TEST_F(Search, FindsEachFileOnceByTheWordsOfItsName)
{
    const QString report = test::writeFile("disk/a/b/Annual Report.docx", "123");
    test::writeFile("disk/report.txt");
    test::writeFile("disk/.cache/report.tmp");
    test::writeFile("elsewhere/report.pdf");
    test::makeFolder("disk/reports");
    test::makeFifo("disk/report.pipe");
    // Leads from disk/a back up to disk, so a walk that followed it would not end.
    test::makeLink("disk/a/circle", "..");
    // The second root lies inside the first, so the report is reachable from both and must still
    // give one row. The hidden folder, the file outside the roots, the folder and the pipe give
    // none.
    test::setOption("search/roots", QStringList{test::homePath("disk"), test::homePath("disk/a")});

    EXPECT_THAT(find("REPORT"), UnorderedElementsAre("Annual Report.docx", "report.txt"));
    // Neither the order of the words, their case nor the doubled blank matters, but each word must
    // occur.
    EXPECT_THAT(find("report  annual"), ElementsAre("Annual Report.docx"));
    EXPECT_EQ(model->items().first().filePath(), report);
    EXPECT_EQ(model->items().first().size, 3u);
    EXPECT_THAT(find("nothing"), IsEmpty());
    EXPECT_THAT(find("  "), IsEmpty());
    // Four searches, three answers: the blank keyword is not searched for at all.
    EXPECT_THAT(answers, ElementsAre(2, 1, 0));

    for (int i = 0; i < 250; ++i)
        test::writeFile(QString("disk/many%1").arg(i));
    // 250 names match, but one search brings no more than 100 rows.
    EXPECT_EQ(find("many").size(), 100);
}

TEST_F(Search, OnlyTheLastOfSeveralSearchesShows)
{
    test::writeFile("disk/one");
    test::writeFile("disk/two");

    start("one", false);
    // The engine is still starting here, so the first keyword is replaced before it is ever
    // searched for and gives no answer.
    ASSERT_TRUE(VeskEverythingSearchWrapper::instance()->isInitializing());
    EXPECT_THAT(find("two"), ElementsAre("two"));
    EXPECT_THAT(answers, ElementsAre(1));

    start("two", false);
    // With the engine running, the replaced search does get an answer, but one without rows: a 0
    // comes before the 1.
    EXPECT_THAT(find("one"), ElementsAre("one"));
    EXPECT_THAT(answers, ElementsAre(1, 0, 1));

    // A dialog that was closed in the middle of its search leaves no results to the next.
    start("one", false);
    // Destroys the model whose search is still under way. The shared wrapper lives on, so a late
    // result must not reach the new model.
    createModel();
    EXPECT_THAT(find("two"), ElementsAre("two"));
    EXPECT_THAT(find("one"), ElementsAre("one"));
}

// Not knowing what matches is no empty result.
TEST_F(Search, IsUnavailableWithoutAnEngineAndRecoversFromAFailedStart)
{
    test::setOption("dirs/frameworks", test::makeFolder("empty"));
    test::writeFile("disk/one");
    EXPECT_THAT(find("one"), IsEmpty());
    EXPECT_THAT(answers, ElementsAre(Unavailable));

    test::setOption("dirs/frameworks", {});
    VeskEverythingSearchWrapper::instance()->loadEngine();
    // Announces a failed start although the engine has just been loaded. The failure must not
    // stick: the next search has to work.
    emit VeskEverythingSearchWrapper::instance()->sig_localSearchInited(false);
    EXPECT_THAT(find("one"), ElementsAre("one"));
}

TEST_F(Search, TheCloudsResultsAreRowsWithThumbnails)
{
    const QString id = cloud.addImage("my/Trips/plan.png");
    // The row's name is expected without the ".link" ending.
    cloud.addFile("teams/Design/plan.docx.link");
    viewConfig.setViewMode(provider::CoverMode);
    start("plan", true);
    ASSERT_TRUE(test::waitFor([this] { return !answers.isEmpty(); }));
    EXPECT_THAT(test::displayNames(*model), UnorderedElementsAre("plan.png", "plan.docx"));

    const QModelIndex image = model->indexOfRoleValue(FileIdRole, id);
    EXPECT_EQ(image.data(KindRole), CloudFileKind);
    EXPECT_EQ(image.data(GroupIdRole), cloud.groupId("my/Trips"));
    EXPECT_EQ(image.data(FilePathRole), cloud.cachePath("my/Trips/plan.png"));
    EXPECT_EQ(image.data(LocationPathRole), "My Cloud Document\\Trips");
    // The thumbnail arrives after the row, so it needs a wait of its own.
    EXPECT_TRUE(
        test::waitFor([&] { return !image.data(ThumbnailRole).value<QPixmap>().isNull(); }));
}

TEST_F(Search, ASearchDisownsTheOutstandingOneOfTheOtherKind)
{
    cloud.addFile("my/plan in the cloud");
    test::writeFile("disk/plan on the disk");
    // Finds nothing, but makes the model and gets the engine's start out of the way, so the
    // searches below do not wait for it.
    find("warm up");

    start("plan", true);
    find("plan");
    // Gives the cloud's late answer time to arrive; without this the test could pass before there
    // was anything to ignore.
    ASSERT_TRUE(cloud.waitUntilIdle());
    EXPECT_THAT(test::displayNames(*model), ElementsAre("plan on the disk"));

    bool localPageCame = false;
    // Listens to the wrapper itself, because the logic drops this page and would not show that it
    // came.
    QObject::connect(VeskEverythingSearchWrapper::instance(),
                     &VeskEverythingSearchWrapper::sig_localSearchResult, logic,
                     [&] { localPageCame = true; });
    answers.clear();
    start("plan", false);
    start("plan", true);
    EXPECT_FALSE(logic->hasPendingLocalSearch());
    ASSERT_TRUE(test::waitFor([&] { return localPageCame; }) && cloud.waitUntilIdle());
    EXPECT_THAT(test::displayNames(*model), ElementsAre("plan in the cloud"));
    EXPECT_THAT(answers, ElementsAre(1));
}

// A thread that is still there, or ending, as the program exits may leave what it holds to the leak
// checker, so the engine's workers end with the application, which a host that never runs the
// application's loop ends all the same.
TEST_F(Search, NoWorkerOfAPoolOutlivesTheApplication)
{
    test::writeFile("disk/found.docx");
    ASSERT_THAT(find("found"), ElementsAre("found.docx"));
    // Gives the global pool a worker too, besides those the search has used.
    QThreadPool::globalInstance()->start([] {});
    // Runs during the exit of the program, when no test can fail any more, so it ends the process
    // with a failing status itself.
    std::atexit([] {
        const QDir tasks("/proc/self/task");
        for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile name(tasks.filePath(task + "/comm"));
            // Linux keeps at most 15 characters of a thread's name, and this one has exactly 15; a
            // line break follows it in the file, hence startsWith(). A thread that ends after the
            // folder was listed cannot be opened and is passed over.
            if (name.open(QIODevice::ReadOnly) && name.readAll().startsWith("Thread (pooled)")) {
                std::fputs("A pool's worker outlived the application\n", stderr);
                std::_Exit(EXIT_FAILURE);
            }
        }
    });
}
