// What becomes of an open of a cloud file when the file changes while its copy is still coming.

#include "windowtest.h"

#include "veskfilelist/veskcontentwidget.h"

#include <QFileInfo>

class OpenInFlight : public WindowTest
{
protected:
    void settle() { ASSERT_TRUE(cloud.waitUntilIdle()); }

    bool isDownloading(const QString &name) const
    {
        const QAbstractItemModel *rows = dialog.list()->viewModel();
        const QModelIndex row =
            rows->match(rows->index(0, 0), DisplayNameRole, name, 1, Qt::MatchExactly).value(0);
        return row.data(FileStateRole).toInt() == CloudState::Downloading;
    }

    // Where the open starts, and how it gets to the file's folder.
    struct Place
    {
        const char *name;
        QString folder; // of the cloud
        bool isCompanyAccount;
        DialogParams input;
        std::function<void(Dialog &)> enter;
    };

    std::vector<Place> places()
    {
        cloud.addFile("companies/Acme/Sales/a.docx");
        return {
            {"my cloud", "my", false, Dialog::inCloud({{"returnFilePath", "1"}}), [](Dialog &) {}},
            {"company group", "companies/Acme/Sales", true,
             Dialog::inCloud({{"returnFilePath", "1"}}),
             [](Dialog &dialog) {
                 dialog.clickPlace(LocationIdentifier::CloudCompany);
                 dialog.enter("Sales");
             }},
        };
    }

    // A file handed back is there, holds what the cloud holds, and is named as the keys name it.
    void expectSoundCopy(const DialogOutcome &outcome)
    {
        ASSERT_EQ(outcome.files.size(), 1);
        const QString path = outcome.files.first();
        EXPECT_TRUE(QFileInfo(path).isFile()) << qPrintable(path);
        EXPECT_EQ(test::readFile(path), "content");
        EXPECT_EQ(outcome["OpenFileNames"], QFileInfo(path).fileName());
        EXPECT_EQ(outcome["CloudFileNames"], base64(QFileInfo(path).fileName()));
    }

    // The copy comes once the user has acted: its transfer stalls until then.
    void holdDownloads() { cloud.setFault("download", "silent"); }
    void releaseDownloads() { cloud.setFault("download", {}); }

    // Long after the download has ended, as a server that is busy with other requests may be.
    static constexpr int LateMs = 1800;
};

// The rename that the user types while the file is being opened is refused with a word: were it
// sent, the server could carry it out after the copy has been handed back under its old name.
TEST_F(OpenInFlight, ARenameOfTheFileBeingOpenedIsRefused)
{
    for (const Place &place : places()) {
        SCOPED_TRACE(place.name);
        const QString file = place.folder + "/a.docx";
        test::setOption("cloud/companyAccount", place.isCompanyAccount);
        QFile::remove(cloud.cachePath(file));
        cloud.setFault("rename", QString("late:%1").arg(LateMs));
        QStringList messages;
        const DialogOutcome outcome = dialog.open(place.input, [&] {
            place.enter(dialog);
            holdDownloads();
            dialog.doubleClickRow("a.docx");
            ASSERT_TRUE(test::waitFor([&] { return isDownloading("a.docx"); }));
            // Before the progress box comes up, the pointer says that the open is under way.
            EXPECT_EQ(dialog.fileView()->viewport()->cursor().shape(), Qt::BusyCursor);
            dialog.clickRow("a.docx");
            dialog.press(Qt::Key_F2);
            dialog.press(Qt::Key_A, Qt::ControlModifier);
            dialog.type("renamed");
            dialog.press(Qt::Key_Return);
            messages = dialog.takeMessages();
            releaseDownloads();
            dialog.waitUntilClosed();
        });
        settle();
        EXPECT_THAT(messages, Says("is being opened"));
        expectSoundCopy(outcome);
        EXPECT_EQ(outcome.files.first(), cloud.cachePath(file));
        EXPECT_TRUE(QFileInfo::exists(cloud.backingPath(file)));
        cloud.setFault("rename", {});
    }
}

// Another client changes the file, or the host its copies, while the copy comes: the open hands
// back a copy that is there under the name that the cloud has for it then, or tells the user and
// hands back nothing.
TEST_F(OpenInFlight, AChangeMadeElsewhereLeavesASoundCopyOrAWord)
{
    enum Ending { HandsBack, Refuses };
    struct Change
    {
        const char *name;
        std::function<void(const QString &backing, const QString &cache)> make;
        Ending ending;
    };
    const auto folderOf = [](const QString &path) { return QFileInfo(path).path(); };
    const Change changes[] = {
        {"rename",
         [&](const QString &backing, const QString &) {
             ASSERT_TRUE(QFile::rename(backing, folderOf(backing) + "/renamed.docx"));
         },
         HandsBack},
        {"move",
         [&](const QString &backing, const QString &) {
             ASSERT_TRUE(QDir().mkpath(folderOf(backing) + "/elsewhere"));
             ASSERT_TRUE(QFile::rename(backing, folderOf(backing) + "/elsewhere/moved.docx"));
         },
         HandsBack},
        {"remove", [](const QString &backing, const QString &) { QFile::remove(backing); },
         Refuses},
        {"sign out", [this](const QString &, const QString &) { cloud.setSignedIn(false); },
         Refuses},
        {"evict",
         [&](const QString &, const QString &cache) { QDir(folderOf(cache)).removeRecursively(); },
         HandsBack},
    };
    for (const Place &place : places()) {
        for (const Change &change : changes) {
            SCOPED_TRACE(std::string(place.name) + ", " + change.name);
            // A file of its own, so that no earlier change is still being listed.
            const QString name = QString(change.name) + ".docx";
            const QString file = place.folder + '/' + name;
            test::setOption("cloud/companyAccount", place.isCompanyAccount);
            QFile::remove(cloud.backingPath(place.folder + "/renamed.docx"));
            cloud.addFile(file);
            QStringList messages;
            const DialogOutcome outcome = dialog.open(place.input, [&] {
                place.enter(dialog);
                holdDownloads();
                dialog.doubleClickRow(name);
                ASSERT_TRUE(test::waitFor([&] { return isDownloading(name); }));
                change.make(cloud.backingPath(file), cloud.cachePath(file));
                releaseDownloads();
                ASSERT_TRUE(test::waitFor([&] {
                    messages += dialog.takeMessages();
                    return !dialog.isOpen() || !messages.isEmpty();
                }));
                if (dialog.isOpen())
                    dialog.press(Qt::Key_Escape);
            });
            settle();
            cloud.setSignedIn(true);
            if (change.ending == HandsBack) {
                expectSoundCopy(outcome);
            } else {
                EXPECT_THAT(outcome.files, IsEmpty());
                EXPECT_EQ(messages.size(), 1) << qPrintable(messages.join('\n'));
            }
        }
    }
}
