/*
 * Follows recent records from the stored file to the rows a user sees. The fixture seeds the file,
 * builds the model on it and puts the sorting proxy on top; tests then change files, records or
 * the sign-in state and compare the visible names, in which the titles of time groups appear as
 * rows of their own. The last three tests need no fixture: they check how a day gets its group and
 * how a record turns into a row or updates one.
 */
#include "support/listmodel.h"
#include "support/recentfiles.h"
#include "support/testcloud.h"
#include "veskfilelist/util/rowqueries.h"
#include "veskfilelist/veskfileview/models/veskfilelistrecentmodel.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/sources/recentrows.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodelrecentlogic.h"
#include "veskfilelist/veskfileview/sources/veskrecentfileproxy.h"

#include <cloudservice/standin.h>

#include <QAbstractItemModelTester>

using Model = VeskFileListRecentModel;
using RecentLogic = VeskContentModelRecentLogic;
using testing::ElementsAre;

namespace {

// Midnight at the start of that day, in local time. daysAgo(0) therefore lies before the current
// time that touch() uses, which is why a touched file moves ahead of one from today.
QDateTime daysAgo(int days)
{
    return QDate::currentDate().addDays(-days).startOfDay();
}

// Really creates the file, unlike a bare recentRecord() with an invented path.
QJsonObject file(const QString &name, int days)
{
    return test::recentRecord(test::writeFile(name), daysAgo(days));
}

// Works on its own copy and pins the record at the time of its last use.
QJsonObject pinned(QJsonObject record)
{
    record["fixed"] = record["used"].toString();
    return record;
}

class RecentList : public testing::Test
{
protected:
    // The records must be in place before the model is made. The tester is a child of the model
    // and ends with it; in Warning mode it logs a broken model rule instead of failing the test.
    void open(const QJsonArray &records)
    {
        test::seedRecent(records);
        model = std::make_unique<Model>(nullptr, nullptr);
        new QAbstractItemModelTester(
            model.get(), QAbstractItemModelTester::FailureReportingMode::Warning, model.get());
        proxy.setSourceModel(model.get());
    }

    // In the order that the user sees.
    QStringList shown() const
    {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row) {
            // Rows that are unavailable or carry the layout flag are skipped, so a row may exist
            // in the model and still be missing from this list.
            const FileInfo *item = Model::itemOf(proxy.index(row, 0));
            if (item->available && !item->layoutFlag)
                names.append(item->displayName);
        }
        return names;
    }

    void expectShown(const QStringList &names)
    {
        // The result of the wait is dropped on purpose: the comparison after it fails just the
        // same and prints the names that were really there.
        std::ignore = test::waitFor([&] { return shown() == names; }, 4000);
        EXPECT_EQ(shown(), names);
    }

    QModelIndex rowOf(const QString &name) const
    {
        // An index of the source model, not of the proxy, so its row number fits
        // model->removeRow() but not the order that shown() gives.
        return model->indexOfRoleValue(FileNameRole, name);
    }

    void touch(const QString &name)
    {
        model->recentLogic()->updateRecentRecord(
            {{FilePathRole, test::homePath(name)}, {AccessTimeRole, QDateTime::currentDateTime()}});
    }

    test::Cloud cloud;
    std::unique_ptr<Model> model;
    VeskSortFilterProxyModel proxy;
};

} // namespace

TEST_F(RecentList, ShowsPinnedFilesThenEachFileOnceUnderItsTitle)
{
    // Ages of 0, 1, 6 and 400 days fall into four groups, each with its title. The pinned file
    // comes before them without a title, although it is the oldest. The missing file and the
    // folder record give no row, and the missing file's 40 days bring no title either.
    open({file("old.docx", 400), pinned(file("pinned.docx", 500)), file("b.docx", 0),
          file("a.docx", 1), file("c.docx", 6), test::recentRecord("/gone.docx", daysAgo(40)),
          test::recentRecord(test::homePath(), daysAgo(0), LocalFolderRecord)});
    expectShown({"pinned.docx", "today", "b.docx", "yesterday", "a.docx", "within 7 days", "c.docx",
                 "more early", "old.docx"});
    EXPECT_FALSE(model->flags(rowOf("today")) & Qt::ItemIsEnabled);
    EXPECT_EQ(model->groupValue(Model::TodayGroup), 1);
    EXPECT_EQ(rowOf("a.docx").data(PathRole), test::homePath());

    // Three changes before one refresh: a.docx is used now and passes b.docx, c.docx vanishes from
    // the disk, and old.docx leaves both the library and the model. The library's record goes
    // first, because its path is read from the row that is removed next. Groups left without files
    // lose their titles.
    touch("a.docx");
    QFile::remove(test::homePath("c.docx"));
    RecentLogic::removeRecentRecord(VeskFileListUtil::itemPathText(rowOf("old.docx")));
    model->removeRow(rowOf("old.docx").row());
    model->refreshRoamingRecords(true, true);
    expectShown({"pinned.docx", "today", "a.docx", "b.docx"});
}

TEST_F(RecentList, OneChangedFileGivesEveryFileItsOwnTitle)
{
    cloud.setSignedIn(false);
    // At 300 and 400 days both files share one group, and then the list shows no title. Using
    // b.docx splits them, so a.docx needs a title too although its own record did not change.
    open({file("a.docx", 300), file("b.docx", 400)});
    expectShown({"a.docx", "b.docx"});
    touch("b.docx");
    expectShown({"today", "b.docx", "more early", "a.docx"});
}

TEST_F(RecentList, KeepsThePinnedAndTheLatestOfTooManyFiles)
{
    QJsonArray records{pinned(file("pinned", 2000))};
    // File i is 200 + i days old, so "0" is the newest. Of 601 records 500 stay: the pinned one,
    // older than all but the last few would suggest, and "0" to "498".
    for (int i = 0; i < 600; ++i)
        records.append(file(QString::number(i), 200 + i));
    open(records);
    ASSERT_TRUE(test::waitFor([this] { return model->timeGroupCount() > 0; }));

    const QStringList names = shown();
    // Titles come on top of the limit and do not use up places for files.
    EXPECT_EQ(model->rowCount(), 500 + model->timeGroupCount());
    EXPECT_TRUE(model->isAtItemLimit());
    EXPECT_THAT(names.mid(0, 3), ElementsAre("pinned", "more early", "0"));
    EXPECT_EQ(names.last(), "498");
}

TEST_F(RecentList, CloudFilesRoamWhileTheirUserIsSignedIn)
{
    const QString id = cloud.addFile("my/Notes/cloud.docx");
    open({test::recentRecord(cloud.cachePath("my/Notes/cloud.docx"), daysAgo(0), RoamingFileRecord),
          file("local.docx", 1)});
    // As the content pane does.
    int reloads = 0;
    // Connected after open(). The handler reloads the model, so a reload that raised the signal
    // again would go round in circles; the count of one further down rules that out.
    QObject::connect(model->recentLogic(), &RecentLogic::sig_recentFileRecordsAdded, [&] {
        ++reloads;
        model->reload();
    });
    expectShown({"today", "cloud.docx", "yesterday", "local.docx"});
    EXPECT_EQ(rowOf("cloud.docx").data(FileIdRole), id);
    EXPECT_EQ(rowOf("cloud.docx").data(LocationPathRole), "My Cloud Document\\Notes");
    EXPECT_EQ(rowOf("cloud.docx").data(FileStateRole), CloudState::NotDownloaded);

    // Renames and moves the file in the cloud only. After the refresh the same entry must show the
    // new name and the matching cache path instead of turning into a second row.
    QFile::rename(cloud.backingPath("my/Notes/cloud.docx"), cloud.backingPath("my/renamed.docx"));
    model->refreshRoamingRecords(true, true);
    expectShown({"today", "renamed.docx", "yesterday", "local.docx"});
    EXPECT_EQ(rowOf("renamed.docx").data(FilePathRole), cloud.cachePath("my/renamed.docx"));
    EXPECT_EQ(reloads, 1);

    // No refresh is asked for: the model must notice the change of user itself. With one file left
    // there is one group, so the title "yesterday" goes as well and returns on signing in.
    cloud.setSignedIn(false);
    expectShown({"local.docx"});
    cloud.setSignedIn(true);
    expectShown({"today", "renamed.docx", "yesterday", "local.docx"});

    model->setExcludeCloudFiles(true);
    model->reloadRecords();
    // Checked without a wait, so reloadRecords() must have changed the rows by the time it
    // returns.
    EXPECT_THAT(shown(), ElementsAre("local.docx"));
}

TEST_F(RecentList, TheDocumentCentreHasItsOwnList)
{
    // Set before the model is made. From then on the list comes from the cloud service's recent
    // documents, and the seeded library.docx must not appear.
    test::setOption("product/docCenter", true);
    cloudservice::recordRecentDocument(test::writeFile("centre.docx"));
    ASSERT_TRUE(cloud.waitUntilIdle());
    open({file("library.docx", 3)});
    expectShown({"centre.docx"});
}

TEST_F(RecentList, StaysEmptyWithoutTheLibrary)
{
    // Points the add-on's path at an empty folder before the model is created. Reloading and
    // updating must then simply leave the model without rows.
    test::setOption("addons/vrecentfile", test::makeFolder("empty"));
    open({file("a.docx", 0)});
    model->reload();
    touch("a.docx");
    EXPECT_FALSE(RecentLogic::isDataSourceActive());
    EXPECT_EQ(model->rowCount(), 0);
}

TEST(TimeGroups, ADayHasOneGroupWhichStartsAfterIt)
{
    const struct
    {
        // The start is the midnight after the group's newest possible day. With 3 December as
        // today, 27 November is six days back and within 7 days; that group's newest day is 1
        // December, as the 2nd is yesterday, so it starts on the 2nd. 26 November is seven days
        // back and falls to its month. Seen from 20 January, 1 November still has a month group,
        // while 31 October is "more early".
        QDate today, day;
        QString title;
        QDate start;
    } cases[] = {
        {{2023, 12, 3}, {2023, 12, 4}, "recent", {2023, 12, 5}},
        {{2023, 12, 3}, {2023, 11, 27}, "within 7 days", {2023, 12, 2}},
        {{2023, 12, 3}, {2023, 11, 26}, "11month", {2023, 11, 27}},
        {{2023, 12, 20}, {2023, 12, 13}, "earlier this month", {2023, 12, 14}},
        {{2024, 1, 20}, {2023, 12, 31}, "2023year12month", {2024, 1, 1}},
        {{2024, 1, 20}, {2023, 11, 1}, "2023year11month", {2023, 12, 1}},
        {{2024, 1, 20}, {2023, 10, 31}, "more early", {2023, 11, 1}},
    };
    for (const auto &[today, day, title, start] : cases) {
        const Model::TimeGroupInfo group = Model::timeGroupOf(day, today);
        EXPECT_EQ(group.title, title);
        EXPECT_EQ(group.start, start.startOfDay()) << qPrintable(title);
    }
}

TEST(RecentRows, ARecordsValuesBecomeRoles)
{
    const QDateTime used = daysAgo(3);
    const struct
    {
        // Applied to a fresh local record named "a.LNK", so each case shows the effect of one
        // change. State numbers 25 and 7 come out as -1, and an alias without a translation gives
        // way to the file name. A modify time of 0 counts as absent and falls back to the last
        // use, while -5 is a real time just before 1970.
        std::function<void(RecordInfo &)> change;
        int role;
        QVariant expected;
    } cases[] = {
        {[](auto &r) { r.type = RoamingFileRecord; }, KindRole, CloudFileKind},
        {[](auto &r) { r.fileSrcType = "RoAming"; }, FileStateRole, CloudState::UploadFailed},
        {[](auto &r) { r.fileState = 25; }, FileStateRole, -1},
        {[](auto &r) { r.conflictState = 7; }, ConflictStateRole, -1},
        {[](auto &r) { r.aliasName = "untranslated"; }, DisplayNameRole, "a.LNK"},
        {[](auto &r) { r.type = FavoriteRecord; }, DisplayNameRole, "a"},
        {[](auto &r) { r.appType = "PO_MIND"; }, SizeTextRole, ""},
        {[](auto &r) { r.modifyTime = 0; }, ModifyTimeRole, used},
        // The library reads the file's facts on its worker; a record without them is not read
        // here, where the file system might not answer.
        {[](auto &r) {
             r.modifyTime = 0;
             r.fileAbsPath = test::writeFile("there.docx");
         },
         ModifyTimeRole, used},
        {[](auto &r) { r.modifyTime = -5; }, ModifyTimeRole, QDateTime::fromSecsSinceEpoch(-5)},
        {[](auto &r) { r.cloudPath = "我的企业文档\\x"; }, LocationPathRole,
         "My Cloud Document\\x"},
        {[](auto &r) {
             // The path from the extension map becomes the location, with its slash turned into a
             // backslash.
             r.extendMap = {{"extend_fstypeEx", "Company"},
                            {"extend_cropidEx", "1"},
                            {"extend_pathEx", "Acme/Sales"}};
         },
         LocationPathRole, "Acme\\Sales"},
    };
    for (const auto &[change, role, expected] : cases) {
        RecordInfo record;
        record.type = LocalFileRecord;
        record.fileName = "a.LNK";
        record.fileAccessTime = used;
        change(record);
        EXPECT_EQ(roleValue(recordToFileInfo(record), role), expected) << role;
    }
}

TEST(RecentRows, AChangedRecordUpdatesItsOwnRowOnly)
{
    // The three records differ in their file id alone, so a match by name or group would find the
    // wrong row.
    RecordInfo first;
    first.type = RoamingFileRecord;
    first.fileId = "1";
    first.groupId = "7";
    first.fileName = "first.docx";
    first.fileAccessTime = daysAgo(1);
    RecordInfo second = first;
    second.fileId = "2";
    RecordInfo stranger = first;
    stranger.fileId = "3";
    test::ListModel model({recordToFileInfo(first), recordToFileInfo(second)});

    EXPECT_FALSE(indexOfRecord(model, stranger).isValid());
    const QModelIndex index = indexOfRecord(model, second);
    ASSERT_EQ(index.row(), 1);
    // An unchanged record reports no changed roles.
    EXPECT_TRUE(updateRowFromRecord(model, index, second).isEmpty());

    second.fileName = "second.docx";
    // One changed field touches two roles, since the display name comes from the file name.
    EXPECT_EQ(updateRowFromRecord(model, index, second),
              (QSet<int>{FileNameRole, DisplayNameRole}));
    EXPECT_THAT(test::displayNames(model), ElementsAre("first.docx", "second.docx"));
    EXPECT_EQ(index.data(ModifyTimeRole), daysAgo(1));
}
