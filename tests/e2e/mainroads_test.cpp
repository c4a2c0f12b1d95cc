// The launcher and the plug-in as they are shipped, driven with real keys and clicks.

#include "desktop.h"

#include <QJsonDocument>
#include <QSettings>

using testing::ElementsAre;

// Starts a desktop for each test and runs the launcher on it, as often as the test likes. The
// profile stays the same between the launches of one test, so history and window geometry carry
// over from one to the next. A test calls launch(), acts through the desktop, and then calls
// chosenFiles(), which waits for the launcher to end.
class MainRoads : public testing::Test
{
protected:
    void SetUp() override
    {
        // A skip here leaves out the test body, but TearDown() still runs, then with a launcher
        // that was not started.
        if (const QString program = Desktop::missingProgram(); !program.isEmpty())
            GTEST_SKIP() << "Needs " << qPrintable(program);
        ASSERT_TRUE(desktop.start());
    }

    void TearDown() override
    {
        // A test that failed midway leaves its dialog open. It is ended here, while its display
        // still exists.
        m_launcher.kill();
        m_launcher.waitForFinished();
    }

    // Returns once the dialog is active and has chosen its first location, which it reports.
    void launch(const QString &kind, const QStringList &options = {})
    {
        const QString log = profile + "/host.log";
        // Otherwise the line waited for below could be one from the launch before.
        QFile::remove(log);
        m_launcher.setProcessEnvironment(desktop.environment());
        m_launcher.start(QCoreApplication::applicationDirPath() + "/veskhost",
                         QStringList{kind, "--profile", profile, "Filters=Word|*.docx"} + options);
        ASSERT_TRUE(test::waitFor([&] {
            return QFile::exists(log) && test::readFile(log).contains("cloud_finderdialog_show");
        }));
        // The window's id is kept for the test, which uses it to ask for the geometry and to tell
        // the dialog from a box above it.
        ASSERT_TRUE(test::waitFor([&] { return !(window = desktop.activeWindow()).isEmpty(); }));
    }

    bool hasEnded() const { return m_launcher.state() == QProcess::NotRunning; }

    QStringList chosenFiles()
    {
        EXPECT_TRUE(test::waitFor([this] { return hasEnded(); }));
        // This takes the output out of the process, so ask once for each launch. A cancelled
        // dialog gives an empty list and exit code 1, a choice gives exit code 0.
        const QVariant result =
            QJsonDocument::fromJson(m_launcher.readAllStandardOutput()).toVariant();
        QStringList files = result.toMap()["files"].toStringList();
        EXPECT_EQ(m_launcher.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(m_launcher.exitCode(), files.isEmpty() ? 1 : 0);
        return files;
    }

    void expectGeometry(const QRect &expected)
    {
        // Holds the last geometry seen, so that a failure can show it.
        QRect actual;
        EXPECT_TRUE(test::waitFor([&] { return (actual = desktop.geometry(window)) == expected; }))
            << actual.x() << ',' << actual.y() << ' ' << actual.width() << 'x' << actual.height();
    }

    const QString profile = test::makeFolder("profile");
    // Members are set up in the order they are declared, so this has to stand before inFolder,
    // which uses it.
    const QString folder = test::makeFolder("work");
    const QString file = test::writeFile("work/a.docx", "content");
    const QStringList inFolder{"BusinessFrom=FD_Test", "InitialDir=" + folder};
    Desktop desktop;
    QString window;

private:
    QProcess m_launcher;
};

TEST_F(MainRoads, AFileIsOpenedByMouseAndNextTimeFromTheHistory)
{
    constexpr QPoint FirstRow(260, 125);
    launch("open", inFolder);
    const QPoint row = desktop.geometry(window).topLeft() + FirstRow;
    const auto openFirstRow = [&] {
        // The row may not be listed yet at the first try. The double click is repeated, with a
        // second for each try, until the launcher has ended.
        desktop.click(row, 2);
        return test::waitFor([this] { return hasEnded(); }, 1000);
    };
    ASSERT_TRUE(test::waitFor(openFirstRow));
    EXPECT_THAT(chosenFiles(), ElementsAre(file));

    // No folder is named this time. The file is found because the first launch left it in the
    // history of the same profile.
    launch("open", {"CloudAsInitialDir=1"});
    desktop.press("Down");
    desktop.press("Return");
    EXPECT_THAT(chosenFiles(), ElementsAre(file));
}

TEST_F(MainRoads, ASaveByKeyboardAsksBeforeItReplaces)
{
    launch("save", inFolder + QStringList{"IsConfirmOverwrite=1", "InitialName=Untitled"});
    // The typed "a" stands for a.docx, which the fixture has already written, so the dialog has to
    // ask.
    desktop.type("a");
    desktop.press("Return");
    ASSERT_TRUE(test::waitFor([&] {
        const QString active = desktop.activeWindow();
        return !active.isEmpty() && active != window;
    }));
    // Tab leads to the answer that keeps both files, hence "a(1).docx". The dialog only hands out
    // that name, so the folder still holds a.docx alone.
    desktop.press("Tab");
    desktop.press("Return");
    EXPECT_THAT(chosenFiles(), ElementsAre(folder + "/a(1).docx"));
    EXPECT_THAT(test::namesIn(folder), ElementsAre("a.docx"));
}

TEST_F(MainRoads, ACloudFileIsDownloadedAndAFolderPicked)
{
    test::writeFile(profile + "/cloud/my/plan.docx", "from the cloud");
    launch("open", {"CloudAsInitialDir=1", "returnFilePath=1"});
    desktop.type("plan");
    desktop.press("Return");
    const QStringList files = chosenFiles();
    ASSERT_EQ(files.size(), 1);
    // The path handed out must be readable on disk and hold the cloud file's content.
    EXPECT_EQ(test::readFile(files[0]), "from the cloud");

    launch("open", inFolder + QStringList{"IsOpenDirDialog=1"});
    // Nothing is selected, so Return picks the folder that is shown.
    desktop.press("Return");
    EXPECT_THAT(chosenFiles(), ElementsAre(folder));
}

TEST_F(MainRoads, TheWindowIsMovedResizedAndMaximisedAndComesBackSo)
{
    constexpr QPoint TitleBar(500, 20);
    launch("open", inFolder);
    QRect rect(0, 0, 960, 600);
    // On the 1400x900 screen, 960x600 is centred at (220, 150). The drag below moves it to (340,
    // 230), and the pull at the corner makes it 1020x640. It then ends at 1360 and 870, still
    // inside the screen.
    rect.moveCenter(QRect({}, Desktop::Size).center());
    expectGeometry(rect);

    desktop.drag(rect.topLeft() + TitleBar, {120, 80});
    rect.translate(120, 80);
    expectGeometry(rect);
    // One pixel in from the corner still lies on the border that resizes.
    desktop.drag(rect.bottomRight() - QPoint(1, 1), {60, 40});
    rect.adjust(0, 0, 60, 40);
    expectGeometry(rect);
    desktop.click(rect.topLeft() + TitleBar, 2);
    expectGeometry({{}, Desktop::Size});
    desktop.press("Escape");
    EXPECT_THAT(chosenFiles(), ElementsAre());

    launch("save", inFolder);
    expectGeometry({{}, Desktop::Size});
    // The maximised window starts at (0, 0), so the offset is the screen position. The double
    // click must bring back the earlier rectangle, which shows that it was stored along with the
    // maximised state.
    desktop.click(TitleBar, 2);
    expectGeometry(rect);
}

TEST_F(MainRoads, TheTreeFirstTakesItsOwnWidth)
{
    launch("open", inFolder);
    desktop.press("Escape");
    EXPECT_THAT(chosenFiles(), ElementsAre());
    // Read after chosenFiles(), when the launcher has ended and its settings are in the file.
    const QSettings stored(profile + "/settings/common.ini", QSettings::IniFormat);
    EXPECT_EQ(stored.value("EskPicker/FileDialogGeometry/leftTreeWidth").toInt(), 180);
}
