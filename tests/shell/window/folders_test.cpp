#include "windowtest.h"

#include "shell/veskfiledialog.h"
#include "veskfilelist/veskcontentwidget.h"

#include <QAbstractItemView>
#include <QItemSelectionModel>

using Folders = WindowTest;

namespace {
const DialogParams Picking{{"IsOpenDirDialog", "1"}};
const DialogParams DriveSelect{{"IsTevDriveSelectDialog", "1"}};
} // namespace

TEST_F(Folders, TheSelectedFolderOrElseTheShownOneIsPicked)
{
    DialogParams input = Dialog::in(folder, Picking);
    input.insert({{"hideNameTypeCombox", "1"}, {"IsSelectFolderBtn", "SelectFolder"}});
    const DialogOutcome selected = dialog.open(input, [&] {
        EXPECT_THAT(dialog.rows(), ElementsAre("sub"));
        dialog.clickRow("sub");
        dialog.clickButton("Select Folder");
    });
    EXPECT_THAT(selected.files, ElementsAre(path("sub")));
    EXPECT_EQ(selected["LocalBase64FileNames"], base64(path("sub")));

    EXPECT_THAT(dialog.save(input, [&] { dialog.press(Qt::Key_Return); }).files,
                ElementsAre(folder));
}

TEST_F(Folders, WhatIsNoFolderIsRefused)
{
    cloud.addFolder("shared/Plans");
    const auto expectTips = [&] {
        dialog.press(Qt::Key_Return);
        EXPECT_THAT(dialog.takeMessages(), Says("Please select the file or folder"));
    };
    const auto tryPages = [&] {
        for (const QString &place :
             {LocationIdentifier::LocalRootDir, LocationIdentifier::ShareItems}) {
            dialog.clickPlace(place);
            dialog.waitForListing();
            expectTips();
        }
    };
    EXPECT_TRUE(dialog.save(DriveSelect, tryPages).stayedOpen);

    const DialogOutcome outcome = dialog.open(Dialog::in(folder, Picking), [&] {
        dialog.clickPlace(LocationIdentifier::RecentVisit);
        expectTips();
        tryPages();
    });
    EXPECT_TRUE(outcome.stayedOpen);
}

// Qt makes a row current, unseen and unselected, when the list takes the focus: Return must not
// enter it, whatever row that is.
TEST_F(Folders, ReturnEntersNoRowThatIsOnlyCurrent)
{
    const auto pressReturnOnAnUnselectedRow = [&] {
        QAbstractItemView *view = dialog.fileView();
        view->setFocus();
        view->selectionModel()->setCurrentIndex(view->model()->index(0, 0),
                                                QItemSelectionModel::NoUpdate);
        ASSERT_TRUE(view->currentIndex().isValid());
        ASSERT_TRUE(view->selectionModel()->selectedIndexes().isEmpty());
        dialog.press(Qt::Key_Return);
    };
    const DialogOutcome atThisPc = dialog.open(Dialog::in(folder, Picking), [&] {
        dialog.clickPlace(LocationIdentifier::LocalRootDir);
        dialog.waitForListing();
        pressReturnOnAnUnselectedRow();
        EXPECT_THAT(dialog.takeMessages(), Says("Please select the file or folder"));
        EXPECT_EQ(dialog.location(), LocationIdentifier::LocalRootDir);
    });
    EXPECT_TRUE(atThisPc.stayedOpen);

    const DialogOutcome inAFolder =
        dialog.open(Dialog::in(folder, Picking), [&] { pressReturnOnAnUnselectedRow(); });
    EXPECT_THAT(inAFolder.files, ElementsAre(folder));

    // A folder that is selected is entered.
    dialog.open(Dialog::in(folder, Picking), [&] {
        dialog.clickRow("sub");
        dialog.press(Qt::Key_Return);
        EXPECT_TRUE(test::waitFor([&] { return dialog.location() == path("sub"); }));
    });
}

TEST_F(Folders, ACloudFolderComesBackAsKeysAlone)
{
    const DialogParams expected{{"CloudGroupIds", cloud.groupId("my")},
                                {"CloudFileIds", cloud.id("my/sub")},
                                {"CloudFileNames", base64("sub")},
                                {"CloudFilePath", R"(My Cloud Document\sub)"},
                                {"CloudCachePath", cloud.cachePath("my/sub")}};
    const Dialog::Script roads[] = {[&] { dialog.clickRow("sub"); }, [&] { dialog.enter("sub"); }};
    for (const Dialog::Script &choose : roads) {
        const DialogOutcome outcome = dialog.open(Dialog::inCloud(Picking), [&] {
            choose();
            dialog.clickButton("open");
        });
        EXPECT_TRUE(outcome.accepted);
        EXPECT_THAT(outcome.files, IsEmpty());
        EXPECT_EQ(filled(outcome), expected);
    }
}

TEST_F(Folders, ReturnDoesNotPickAForbiddenCloudRoot)
{
    for (DialogParams input : {Picking, DriveSelect}) {
        input.insert("IsAllowSelMyCloudRoot", "false");
        const DialogOutcome outcome = dialog.save(input, [&] {
            dialog.clickPlace(LocationIdentifier::CloudRoot);
            dialog.waitForListing();
            dialog.press(Qt::Key_Return);
        });
        EXPECT_TRUE(outcome.stayedOpen);
    }
}

TEST_F(Folders, TheDriveGetsTheFolderThatIsShownAndNotTheLastEntered)
{
    cloud.addFolder("my/sub/deep");
    const auto select = [&](const Dialog::Script &script) {
        return dialog.save(Dialog::inCloud(DriveSelect), [&] {
            script();
            dialog.clickButton("ok");
        });
    };
    const auto ids = [&](const char *item) { return cloud.id(item) + '|' + cloud.groupId("my"); };
    const auto firstTwoIds = [](QStringList files) {
        files.last() = files.last().section('|', 0, 1);
        return files;
    };

    const DialogOutcome deep = select([&] {
        dialog.enter("sub");
        dialog.clickRow("deep");
    });
    EXPECT_THAT(firstTwoIds(deep.files),
                ElementsAre(R"(sub\deep)", cloud.key("my/sub") + '\\' + cloud.key("my/sub/deep"),
                            ids("my/sub/deep")));
    EXPECT_EQ(deep["TevDriveSelectedItemIsShare"], "false");

    const DialogOutcome entered = select([&] {
        dialog.enter("sub");
        dialog.enter("deep");
    });
    EXPECT_EQ(entered.output, deep.output);

    const DialogOutcome up = select([&] {
        dialog.enter("sub");
        dialog.enter("deep");
        dialog.list()->goToParentLocation();
    });
    EXPECT_THAT(firstTwoIds(up.files), ElementsAre("sub", cloud.key("my/sub"), ids("my/sub")));
    EXPECT_THAT(select([] {}).files, ElementsAre("", cloud.key("my"), "0|" + cloud.groupId("my")));
}

TEST_F(Folders, TheDriveTakesALocalFolderToo)
{
    const DialogOutcome outcome = dialog.save(Dialog::in(folder, DriveSelect), [&] {
        dialog.enter("sub");
        dialog.clickButton("ok");
    });
    EXPECT_THAT(outcome.files, ElementsAre(path("sub")));
}

TEST_F(Folders, NoEncryptButtonStandsBesideOk)
{
    for (DialogParams input : {Picking, DriveSelect}) {
        input.insert("ShowEncryptBtn", "1");
        const DialogOutcome outcome = dialog.save(input, [&] {
            EXPECT_TRUE(dialog.button("Cancel"));
            EXPECT_FALSE(dialog.button("encrypt(E)..."));
        });
        EXPECT_TRUE(outcome.stayedOpen);
    }
}
