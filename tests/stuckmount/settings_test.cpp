// The host's settings lie in its profile, and a program's own below the configuration folder; a
// network home takes both along. Neither holds up the window when it stops answering: before the
// dialog, whose settings are then the host's defaults, or in the middle of it, where what the
// window reads was read as it started.

#include "stuckwindow.h"

#include "support/testcloud.h"
#include "support/testdialog.h"

#include "shell/veskfiledialog.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/veskcontentwidget.h"

#include <vyn/profile.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QFontDatabase>
#include <QMenu>
#include <QTimer>

#include <functional>
#include <optional>

using test::Dialog;

namespace {

using test::EscapeMs;
using test::LongestStallMs;
using test::WatchMs;

using Step = std::function<void(Dialog &)>;

class StuckSettingsTest : public test::StuckWindowTest
{
protected:
    void setUpMounted() override
    {
        dialog.settlesAfterInput = false;
        // The host has made its fonts long before, for windows of its own.
        QFontDatabase().families();
    }

    void moveProfileIntoTheMount() { ASSERT_TRUE(vyn::Profile::instance().open(mount.path("ok"))); }

    void moveConfigurationIntoTheMount()
    {
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(mount.path("ok")));
    }

    // What the user does comes back at once; the window stays fluid, and Escape ends it at once.
    void expectFluidAfter(const Step &act)
    {
        QElapsedTimer handling;
        handling.start();
        act(dialog);
        EXPECT_LT(handling.elapsed(), EscapeMs) << "the action waited";
        watchUntilEscape();
    }

    void watchUntilEscape()
    {
        const test::Heartbeat beat;
        QTest::qWait(WatchMs);
        expectFluidUntilEscape(beat);
    }

    const QString folder = test::makeFolder("documents");
    const QString file = test::writeFile("documents/a.docx");
};

class SettingsStoppedBeforeTheDialog : public StuckSettingsTest,
                                       public testing::WithParamInterface<bool>
{
};

TEST_P(SettingsStoppedBeforeTheDialog, TheWindowIsUpAtOnceAndLists)
{
    moveProfileIntoTheMount();
    moveConfigurationIntoTheMount();
    mount.stopAnswering();
    // The stand-in cloud lies in the profile too, so it does not answer: the window waits for its
    // companies a moment before it lists the folder.
    dialog.waitsForFirstListing = false;
    QElapsedTimer start;
    start.start();
    const auto script = [&] {
        EXPECT_LT(start.elapsed(), EscapeMs) << "before the window was up";
        test::Heartbeat beat;
        EXPECT_TRUE(test::waitFor([&] { return dialog.rows().contains("a.docx"); }));
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        watchUntilEscape();
    };
    const bool isSave = GetParam();
    const test::DialogOutcome outcome =
        isSave ? dialog.save(Dialog::in(folder), script) : dialog.open(Dialog::in(folder), script);
    EXPECT_FALSE(outcome.accepted);
    EXPECT_THAT(outcome.files, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dialogs, SettingsStoppedBeforeTheDialog, testing::Bool(),
                         [](const testing::TestParamInfo<bool> &info) {
                             return info.param ? "Save" : "Open";
                         });

// What stops answering once the dialog is up: the profile or the configuration folder.
enum class Stopped { Profile, Configuration };

struct MidDialogAction
{
    const char *name;
    Stopped stopped;
    bool isSave = false;
    std::function<void()> configure = [] {};
    // Once it has stopped.
    Step act;
};

void clickCloud(Dialog &dialog)
{
    dialog.clickPlace(LocationIdentifier::CloudRoot);
}

// The row's menu is modal: it is watched from within, and closed once it shows.
void openMenuOfFirstRow(Dialog &dialog)
{
    QAbstractItemView *view = dialog.fileView();
    view->setCurrentIndex(view->model()->index(0, 0));
    bool hasShown = false;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&hasShown] {
        if (QWidget *menu = QApplication::activePopupWidget()) {
            hasShown = true;
            menu->close();
        }
    });
    closer.start(WatchMs / 4);
    QContextMenuEvent menuKey(QContextMenuEvent::Keyboard,
                              view->visualRect(view->currentIndex()).center());
    test::Heartbeat beat;
    QApplication::sendEvent(view, &menuKey);
    EXPECT_TRUE(test::waitFor([&] { return hasShown; }));
    EXPECT_LT(beat.longestStallMs(), LongestStallMs);
}

const MidDialogAction midDialogActions[] = {
    {"ASaveAtTheCloudRootThatOffersDriveSync", Stopped::Profile, true,
     [] {
         test::setOption("product/overseas", true);
         test::setOption("online/pc_autoupload.settingpage_autoupload", "on");
     },
     clickCloud},
    {"TheMenuOfACloudFileOfAnOnlineFormat", Stopped::Configuration, false, [] {},
     openMenuOfFirstRow},
};

class SettingsStoppedInTheDialog : public StuckSettingsTest,
                                   public testing::WithParamInterface<MidDialogAction>
{
protected:
    void SetUp() override
    {
        StuckSettingsTest::SetUp();
        if (IsSkipped())
            return;
        const MidDialogAction &action = GetParam();
        if (action.stopped == Stopped::Profile) {
            moveProfileIntoTheMount();
        } else {
            // The cloud, which lies in the profile, answers.
            moveConfigurationIntoTheMount();
            cloud.emplace();
            cloud->addFile("my/a.tdoc");
        }
        action.configure();
    }

    std::optional<test::Cloud> cloud;
};

TEST_P(SettingsStoppedInTheDialog, KeepsTheWindowFluid)
{
    const MidDialogAction &action = GetParam();
    const bool inCloud = action.stopped == Stopped::Configuration;
    const DialogParams input = inCloud ? Dialog::inCloud() : Dialog::in(folder);
    const auto script = [&] {
        if (inCloud) {
            ASSERT_TRUE(test::waitFor([&] { return dialog.rows().contains("a.tdoc"); }));
        }
        mount.stopAnswering();
        expectFluidAfter(action.act);
    };
    if (action.isSave)
        dialog.save(input, script);
    else
        dialog.open(input, script);
}

INSTANTIATE_TEST_SUITE_P(Actions, SettingsStoppedInTheDialog, testing::ValuesIn(midDialogActions),
                         [](const testing::TestParamInfo<MidDialogAction> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
