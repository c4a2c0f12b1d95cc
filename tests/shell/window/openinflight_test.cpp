// What becomes of an open of a cloud file when the file changes while its copy is still coming.

#include "windowtest.h"

#include "cloud/progress/veskdownloadprogressdlg.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/veskcontentwidget.h"
#include "widgets/vesktoastmanager.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using VeskFileListUtil::childCloudPath;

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
        QString shown;  // the folder's display path
        bool isCompanyAccount;
        DialogParams input;
        std::function<void(Dialog &)> enter;
    };

    std::vector<Place> places()
    {
        cloud.addFile("companies/Acme/Sales/a.docx");
        return {
            {"my cloud", "my", VeskFileListUtil::myCloudDocumentName(), false,
             Dialog::inCloud({{"returnFilePath", "1"}}), [](Dialog &) {}},
            {"company group", "companies/Acme/Sales",
             childCloudPath(VeskFileListUtil::cloudTeamName(), "Sales"), true,
             Dialog::inCloud({{"returnFilePath", "1"}}),
             [](Dialog &dialog) {
                 dialog.clickPlace(LocationIdentifier::CloudCompany);
                 dialog.enter("Sales");
             }},
        };
    }

    // A file handed back is there, holds what the cloud holds, and every key names it as the cloud
    // does then: the file in this cloud folder (its display path), under this name.
    void expectSoundCopy(const DialogOutcome &outcome, const QString &file, const QString &shown)
    {
        ASSERT_EQ(outcome.files.size(), 1);
        const QString path = outcome.files.first();
        const QString name = QFileInfo(file).fileName();
        EXPECT_EQ(path, cloud.cachePath(file));
        EXPECT_TRUE(QFileInfo(path).isFile()) << qPrintable(path);
        EXPECT_EQ(test::readFile(path), "content");

        const QString fileId = cloud.id(file);
        const QString groupId = cloud.groupId(file);
        EXPECT_EQ(outcome["OpenFileNames"], name);
        EXPECT_EQ(outcome["CloudFileNames"], base64(name));
        EXPECT_EQ(outcome["LocalBase64FileNames"], base64(name));
        EXPECT_EQ(outcome["CloudFilePath"], childCloudPath(shown, name));
        EXPECT_EQ(outcome["CloudFileId"], fileId);
        EXPECT_EQ(outcome["CloudFileIds"], fileId);
        EXPECT_EQ(outcome["CloudGroupIds"], groupId);
        const QJsonArray entries =
            QJsonDocument::fromJson(outcome["BatchOpenData"].toUtf8()).object()["cloud"].toArray();
        ASSERT_EQ(entries.size(), 1) << qPrintable(outcome["BatchOpenData"]);
        const QJsonObject entry = entries.first().toObject();
        EXPECT_EQ(entry["fileName"].toString(), name);
        EXPECT_EQ(entry["cachePath"].toString(), path);
        EXPECT_EQ(entry["fileId"].toString(), fileId);
        EXPECT_EQ(entry["groupId"].toString(), groupId);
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
            // The word leaves the progress box that comes up meanwhile readable.
            const QPointer<VeskToast> toast = VeskToastManager::instance()->currentToast();
            ASSERT_TRUE(toast);
            const VeskDownloadProgressDlg *box = nullptr;
            ASSERT_TRUE(test::waitFor([&] {
                box = dialog.window()->findChild<VeskDownloadProgressDlg *>();
                return box && box->isVisible();
            }));
            ASSERT_TRUE(toast);
            EXPECT_FALSE(toast->geometry().intersects(box->frameGeometry()));
            messages = dialog.takeMessages();
            releaseDownloads();
            dialog.waitUntilClosed();
        });
        settle();
        EXPECT_THAT(messages, Says("is being opened"));
        expectSoundCopy(outcome, file, place.shown);
        EXPECT_TRUE(QFileInfo::exists(cloud.backingPath(file)));
        cloud.setFault("rename", {});
    }
}

// The refusal names the file as the list shows it: a name that spells a mark is drawn apart from
// the mark.
TEST_F(OpenInFlight, TheRefusalDrawsANameThatSpellsAMarkApartFromTheMark)
{
    const QString twins[] = {QStringLiteral("a<U+202E>b.docx"), QStringLiteral("a\u202eb.docx")};
    ToastTexts toasts;
    for (const QString &name : twins) {
        cloud.addFile("my/" + name);
        dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
            holdDownloads();
            dialog.doubleClickRow(name);
            ASSERT_TRUE(test::waitFor([&] { return isDownloading(name); }));
            dialog.clickRow(name);
            dialog.press(Qt::Key_F2);
            dialog.press(Qt::Key_A, Qt::ControlModifier);
            dialog.type("renamed");
            dialog.press(Qt::Key_Return);
            EXPECT_THAT(dialog.takeMessages(), Says(shownName(name) + "\" is being opened"));
            releaseDownloads();
            dialog.waitUntilClosed();
        });
        settle();
    }
    ASSERT_EQ(toasts.drawn.size(), 2);
    EXPECT_NE(toasts.drawn[0], toasts.drawn[1]);
    EXPECT_TRUE(alikeButForAMark(toasts.drawn[0], toasts.drawn[1], toasts.font));
}

// A rename whose answer is still out as the open begins: the user confirms the name and opens the
// file at once. A server that carries the rename out after the download would take the copy away
// from under the path handed back, so the open waits for the rename's answer.
TEST_F(OpenInFlight, ARenameSentJustBeforeTheOpenIsWaitedFor)
{
    const std::pair<const char *, std::function<void(Dialog &)>> ways[] = {
        {"Return, then a double click",
         [](Dialog &dialog) {
             dialog.press(Qt::Key_Return);
             dialog.doubleClickRow("renamed.docx");
         }},
        {"a click into the name box, then Open",
         [](Dialog &dialog) {
             dialog.click(dialog.nameBox());
             dialog.clickButton("open");
         }},
    };
    for (const Place &place : places()) {
        for (const auto &[way, confirmAndOpen] : ways) {
            SCOPED_TRACE(std::string(place.name) + ", " + way);
            test::setOption("cloud/companyAccount", place.isCompanyAccount);
            const QString file = place.folder + "/a.docx";
            const QString renamed = place.folder + "/renamed.docx";
            QFile::remove(cloud.cachePath(file));
            cloud.setFault("rename", QString("late:%1").arg(LateMs));
            const DialogOutcome outcome = dialog.open(place.input, [&] {
                place.enter(dialog);
                dialog.clickRow("a.docx");
                dialog.press(Qt::Key_F2);
                dialog.press(Qt::Key_A, Qt::ControlModifier);
                dialog.type("renamed");
                confirmAndOpen(dialog);
                // The copy has come under the old name; the open waits, and says so.
                ASSERT_TRUE(
                    test::waitFor([&] { return QFileInfo::exists(cloud.cachePath(file)); }));
                EXPECT_TRUE(dialog.isOpen());
                EXPECT_EQ(dialog.fileView()->viewport()->cursor().shape(), Qt::BusyCursor);
                dialog.waitUntilClosed();
            });
            settle();
            cloud.setFault("rename", {});
            EXPECT_THAT(dialog.takeMessages(), IsEmpty());
            expectSoundCopy(outcome, renamed, place.shown);
            ASSERT_TRUE(QFile::rename(cloud.backingPath(renamed), cloud.backingPath(file)));
        }
    }
}

// A rename whose answer has not come by its deadline may still be carried out, and with it the
// copy taken away; which name the file will have cannot be known, so nothing is handed back. The
// word names the file as the user opened it.
TEST_F(OpenInFlight, ARenameInDoubtEndsTheOpenWithAWord)
{
    constexpr int ReplyTimeoutMs = 1000;
    test::setOption("plugins/replyTimeoutMs", ReplyTimeoutMs);
    cloud.setFault("rename", QString("late:%1").arg(3 * ReplyTimeoutMs));
    QStringList messages;
    const DialogOutcome outcome = dialog.open(Dialog::inCloud({{"returnFilePath", "1"}}), [&] {
        dialog.clickRow("a.docx");
        dialog.press(Qt::Key_F2);
        dialog.press(Qt::Key_A, Qt::ControlModifier);
        dialog.type("renamed");
        dialog.press(Qt::Key_Return);
        dialog.doubleClickRow("renamed.docx");
        ASSERT_TRUE(test::waitFor(
            [&] {
                messages += dialog.takeMessages();
                return messages.join('\n').contains(
                    "\"renamed.docx\" changed while it was being opened");
            },
            3 * ReplyTimeoutMs));
    });
    settle();
    EXPECT_THAT(outcome.files, IsEmpty());
    EXPECT_FALSE(outcome.accepted);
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
        QString becomes; // where the file is then, in its place's folder
    };
    const auto folderOf = [](const QString &path) { return QFileInfo(path).path(); };
    const Change changes[] = {
        {"rename",
         [&](const QString &backing, const QString &) {
             ASSERT_TRUE(QFile::rename(backing, folderOf(backing) + "/renamed.docx"));
         },
         HandsBack, "renamed.docx"},
        {"move",
         [&](const QString &backing, const QString &) {
             ASSERT_TRUE(QDir().mkpath(folderOf(backing) + "/elsewhere"));
             ASSERT_TRUE(QFile::rename(backing, folderOf(backing) + "/elsewhere/moved.docx"));
         },
         HandsBack, "elsewhere/moved.docx"},
        {"remove",
         [](const QString &backing, const QString &) { QFile::remove(backing); },
         Refuses,
         {}},
        {"sign out",
         [this](const QString &, const QString &) { cloud.setSignedIn(false); },
         Refuses,
         {}},
        {"evict",
         [&](const QString &, const QString &cache) { QDir(folderOf(cache)).removeRecursively(); },
         HandsBack, "evict.docx"},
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
                const QString becomes = place.folder + '/' + change.becomes;
                const QString folder = QFileInfo(change.becomes).path();
                expectSoundCopy(outcome, becomes,
                                folder == "." ? place.shown : childCloudPath(place.shown, folder));
            } else {
                EXPECT_THAT(outcome.files, IsEmpty());
                EXPECT_EQ(messages.size(), 1) << qPrintable(messages.join('\n'));
            }
        }
    }
}
