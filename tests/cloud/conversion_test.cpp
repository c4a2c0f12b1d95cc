#include "support/listmodel.h"
#include "support/testing.h"

#include "cloud/cloudconversion.h"
#include "cloud/veskcloudproxy.h"
#include "cloud/veskcontentmodelcloudlogic.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/localfiletimes.h"
#include "veskfilelist/util/rowqueries.h"

using namespace VeskFileListUtil;
using Source = VeskContentModelCloudLogic;

TEST(CloudConversion, TheKindAndTheLinkDecideAnItemsKey)
{
    const struct
    {
        const char *type, *originType, *linkGroupId, *key;
        bool isFile, linkFolder;
    } cases[] = {
        {"file", "", "", "5@7", true, false},
        {"", "", "0", "5@7", true, false},
        {"DelFolder", "", "x", "5@7", false, false},
        {"folder", "sharefile", "", "5@7", true, false},
        {"Group", "", "", "0@7", false, true},
        {"file", "linkfolder", "9", "0@9", false, true},
    };
    for (const auto &expected : cases) {
        tev::lumo::CloudItem item;
        item.id = "5";
        item.groupId = "7";
        item.type = expected.type;
        item.originType = expected.originType;
        item.linkGroupId = expected.linkGroupId;

        SCOPED_TRACE(item.type + '/' + item.originType);
        VeskCloudFileItemInfo record;
        EXPECT_TRUE(applyCloudItem(record, item));
        EXPECT_EQ(record.itemKey, expected.key);
        EXPECT_EQ(record.isFile, expected.isFile);
        EXPECT_EQ(record.linkFolder, expected.linkFolder);
        EXPECT_FALSE(applyCloudItem(record, item));
    }
}

TEST(CloudConversion, ATransferKeepsTheOldTime)
{
    tev::lumo::CloudItem item;
    item.mtime = (int64_t(1) << 32) + 100;
    VeskCloudFileItemInfo record;
    applyCloudItem(record, item);
    item.mtime = 200;
    item.fileState = tev::lumo::FileState::Uploading;
    applyCloudItem(record, item);
    EXPECT_EQ(record.modifyTime.toSecsSinceEpoch(), 100);
}

TEST(CloudRows, ALinkLooksLikeWhatItLeadsTo)
{
    VeskCloudFileItemInfo item;
    item.isFile = 1;
    item.name = "v1.2.xlsx.link";
    const FileInfo row = Source::cloudItemToFileInfo(item, "Shares");
    EXPECT_EQ(row.displayName, "v1.2.xlsx");
    EXPECT_EQ(row.baseName(), "v1.2");
    EXPECT_EQ(row.icon.name(), fileIcon("ub", "a.xlsx", false).name());

    item.name = "unknown.zzz";
    EXPECT_FALSE(Source::cloudItemToFileInfo(item, "Shares").icon.isNull());
}

// What a cloud row is given lies in its details; through its roles it reads what it always did.
TEST(CloudRows, ARowReadsThroughItsRolesWhatTheCloudGave)
{
    VeskCloudFileItemInfo item;
    item.isFile = 1;
    item.name = "Plan.v2.docx";
    item.cachePath = "/cache/7/Plan.v2.docx";
    item.size = 2048;
    item.fileState = CloudState::Uploading;
    item.auxState = 5;
    item.memberCount = 3;
    const FileInfo file = Source::cloudItemToFileInfo(item, "My Cloud Document");

    item.isFile = 0;
    item.name = "Shared";
    item.virtualType = CloudVirtualType::SharedToMe;
    item.fileState = 99;
    const FileInfo folder = Source::cloudItemToFileInfo(item, "My Cloud Document");

    const struct
    {
        const FileInfo &row;
        int role;
        QVariant expected;
    } cases[] = {
        {file, FilePathRole, "/cache/7/Plan.v2.docx"},
        {file, BaseNameRole, "Plan.v2"},
        {file, SizeTextRole, ""},
        {file, SizeRole, qulonglong(2048)},
        {file, AppTypeRole, AppType::Writer},
        {file, FileStateRole, int(CloudState::Uploading)},
        {file, CloudMarkRole, 5},
        {file, CloudInt1Role, 3},
        {file, VirtualTypeRole, int(CloudVirtualType::Ordinary)},
        {file, ProgressRole, 0},
        {file, DownloadProgressRole, 1.0},
        {file, LocationPathRole, "My Cloud Document"},
        {file, LocationEntryFlagRole, false},
        {file, AvailableRole, true},
        {file, CanRenameRole, true},
        {folder, BaseNameRole, ""},
        {folder, AppTypeRole, ""},
        {folder, FileStateRole, int(CloudState::Unknown)},
        {folder, VirtualTypeRole, int(CloudVirtualType::SharedToMe)},
        {folder, FolderTypeRole, int(OrdinaryFolder)},
        {folder, ReminderCountRole, -1},
    };
    for (const auto &[row, role, expected] : cases)
        EXPECT_EQ(roleValue(row, role), expected) << qPrintable(row.fileName) << " " << role;
}

TEST(CloudRows, VirtualFoldersHaveIconsAndCannotBeChanged)
{
    const QSet<int> fixed{5, 6, 9, 11, 12, 13, 14, 20, 23, 24};
    const QSet<int> sorted{13, 24};
    for (int type = 0; type <= CloudVirtualType::CompanySpecialGroup; ++type) {
        VeskCloudFileItemInfo item;
        item.virtualType = type;
        const FileInfo row = Source::cloudItemToFileInfo(item, {});
        SCOPED_TRACE(type);
        EXPECT_FALSE(row.icon.pixmap(16).isNull());
        EXPECT_EQ(row.canRename || row.canDelete || row.canDrag, !fixed.contains(type));
        EXPECT_EQ(row.sortable, sorted.contains(type) || (!fixed.contains(type) && type != 25));
    }
}

TEST(CloudRows, TheParentOfATopFolderIsNothing)
{
    const char *const cases[][4] = {
        {"My Cloud Document\\A\\B", "0@v\\1@2\\3@2", "My Cloud Document\\A", "0@v\\1@2"},
        {"My Cloud Document", "0@v", "", ""},
        {"Cloud Company\\Acme", "companies@virutal_item\\0@1", "", ""},
        {"Cloud Company\\Acme\\Sales", "companies@virutal_item\\0@1\\0@2", "Cloud Company\\Acme",
         "companies@virutal_item\\0@1"},
    };
    for (const auto &[path, keyPath, expectedPath, expectedKeyPath] : cases) {
        QString parentPath;
        QString parentKeyPath = "stale";
        Source::cloudParentLocation(path, keyPath, parentPath, parentKeyPath);
        EXPECT_EQ(parentPath, expectedPath);
        EXPECT_EQ(parentKeyPath, expectedKeyPath);
    }
}

TEST(CloudRows, ARoamingRecordKeepsLocalPathsAndRewritesItsCloudPath)
{
    pmx::RecentFileItem record;
    record.fileType = 8;
    record.fileName = "notes.pom";
    record.fileAbsPath = "/cache/notes.pom";
    record.fileSrcType = "roaming";
    record.cloudPath = "Shares To Me\\x";
    record.fileAccessTime = 1000;
    record.extraParam = {{"extend_pathEx", "a/自动备份/b"}, {"extend_syncFolderPath", "/sync/a"}};

    const FileInfo row = VeskCloudProxy::recentRecordToFileInfo(record);
    EXPECT_EQ(row.kind, CloudFileKind);
    EXPECT_EQ(row.filePath(), "/cache/notes.pom");
    EXPECT_EQ(row.details->syncFolderPath, "/sync/a");
    EXPECT_EQ(row.details->pathEx, "a\\MyDevice\\b");
    EXPECT_EQ(row.details->fileState, CloudState::DownloadOK);
    EXPECT_EQ(row.sizeText(), "");
    EXPECT_EQ(row.modifyTime.toSecsSinceEpoch(), 1000);
    EXPECT_FALSE(row.canRename);
}

// The file is looked at on a worker; until then the last access stands in for its time.
TEST(CloudRows, ALocalRecordWithoutATimeTakesTheFilesOnceFound)
{
    const QString path = test::writeFile("data");
    pmx::RecentFileItem record;
    record.fileType = 2;
    record.fileName = "data";
    record.fileAbsPath = path.toStdString();
    record.fileAccessTime = 1000;
    const FileInfo before = VeskCloudProxy::recentRecordToFileInfo(record);
    EXPECT_EQ(before.modifyTime.toSecsSinceEpoch(), 1000);
    EXPECT_NE(before.sizeText(), "");

    QSignalSpy found(LocalFileTimes::instance(), &LocalFileTimes::found);
    LocalFileTimes::instance()->lookUp({path});
    ASSERT_TRUE(found.wait());
    EXPECT_EQ(VeskCloudProxy::recentRecordToFileInfo(record).modifyTime.toSecsSinceEpoch(),
              QFileInfo(path).lastModified().toSecsSinceEpoch());
}

TEST(RowQueries, ALinkedFolderIsKnownByTheGroupOfItsLink)
{
    FileInfo folder = test::item("Linked", CloudFolderKind);
    folder.sharedItem = true;
    FileDetails &details = folder.details.edit();
    details.groupId = "9";
    details.itemGroupId = "7";
    details.locationPath = "Shares\\Sub";
    test::ListModel model({folder});
    const QModelIndex row = model.index(0);

    EXPECT_EQ(cloudIdsOfIndex(row), qMakePair(QString("0"), QString("9")));
    model.setData(row, "123", FileIdRole);
    EXPECT_EQ(cloudIdsOfIndex(row), qMakePair(QString("123"), QString("7")));
    EXPECT_EQ(cloudItemDisplayPath(row), "Shares\\Sub\\Linked");
    EXPECT_EQ(itemPathText(row), "");
}
