// Qt's standard dialog, where the host's setting asks for it, waits for no disk either: where it
// starts and what the user picks are looked at behind it, with the window's own patience.

#include "stuckwindow.h"

#include "shell/veskexinputbox.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "widgets/vesktoast.h"

#include <brulite/ifiledialoghostex.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>

#include <chrono>
#include <functional>

namespace {

using test::EscapeMs;
using test::LongestStallMs;

constexpr int Open = 1;
constexpr int Save = 0;

// The host, which is told nothing here.
class Host final : public IFileDialogHostEx
{
    void requestEncryption(int *) override {}
    bool queryGroupSecurity(quint64, SecurityValues *) override { return false; }
    void setSecurityTeamValues(const SecurityValues &) override {}
};

QStringList toastTexts()
{
    QStringList texts;
    for (const QWidget *widget : QApplication::allWidgets()) {
        if (const auto *toast = qobject_cast<const VeskToast *>(widget);
            toast && toast->isVisible())
            texts.append(toast->text());
    }
    return texts;
}

class StuckSystemDialogTest : public test::OnStuckMount
{
protected:
    StuckSystemDialogTest()
    {
        test::setOption("plugins/forceShowSysFileDialog", true);
        box.init(&host, nullptr, &input, &output, false);
    }

    // The script runs as soon as the dialog is up, which must be at once; the dialog is closed
    // with Escape unless the script has closed it.
    QStringList run(int mode, const std::function<void(QFileDialog &)> &script)
    {
        QElapsedTimer start;
        start.start();
        bool hasRun = false;
        QTimer::singleShot(0, qApp, [&] {
            hasRun = true;
            EXPECT_LT(start.elapsed(), EscapeMs) << "before the dialog was up";
            auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            ASSERT_TRUE(dialog);
            script(*dialog);
            if (dialog->isVisible())
                escape(*dialog);
        });
        const QStringList files = box.showModal(nullptr, mode, {});
        EXPECT_TRUE(hasRun);
        return files;
    }

    static void escape(QFileDialog &dialog)
    {
        QElapsedTimer escape;
        escape.start();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isVisible(); }, EscapeMs));
        EXPECT_LT(escape.elapsed(), EscapeMs);
    }

    static bool isBusy(const QFileDialog &dialog)
    {
        return dialog.cursor().shape() == Qt::BusyCursor;
    }

    // Waits, fluid and showing it, until the question is given up on.
    static void expectFluidWaitUntilGivenUp(QFileDialog &dialog)
    {
        const test::Heartbeat beat;
        EXPECT_TRUE(isBusy(dialog));
        const auto deadline = std::chrono::milliseconds(DiskQuestion::AnswerDeadline).count();
        EXPECT_TRUE(test::waitFor([&] { return !isBusy(dialog); }, 2 * deadline));
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        EXPECT_THAT(toastTexts(),
                    testing::Contains("The folder does not answer, please try again later."));
    }

    Host host;
    DialogParams input;
    DialogParams output;
    VeskExInputBox box;
};

TEST_F(StuckSystemDialogTest, AStartFolderThatDoesNotAnswerIsSaidSoAndTheDialogStartsAtHome)
{
    input = {{"InitialDir", mount.path("ok")}, {"InitialName", "report.docx"}};
    mount.stopAnswering();
    const QStringList files = run(Save, [&](QFileDialog &dialog) {
        expectFluidWaitUntilGivenUp(dialog);
        EXPECT_EQ(dialog.directory().absolutePath(), QDir::homePath());
        EXPECT_EQ(dialog.findChild<QLineEdit *>("fileNameEdit")->text(), "report.docx");
        // Qt's dialog waits for its own looks at the folders as it goes, and home holds the mount.
        mount.answerAgain();
    });
    EXPECT_THAT(files, testing::IsEmpty());
    EXPECT_TRUE(output.isEmpty());
}

// Whoever picks while the start is looked at has no need of it, and waits for it no longer.
TEST_F(StuckSystemDialogTest, APickBeforeTheStartHasAnsweredIsTakenAtOnce)
{
    input = {{"InitialDir", mount.path("ok")}};
    mount.stopAnswering();
    const QStringList files = run(Save, [&](QFileDialog &dialog) {
        ASSERT_TRUE(isBusy(dialog));
        auto *name = dialog.findChild<QLineEdit *>("fileNameEdit");
        name->setText(QDir::home().filePath("new.docx"));
        QElapsedTimer pick;
        pick.start();
        QTest::keyClick(name, Qt::Key_Return);
        EXPECT_TRUE(test::waitFor([&] { return !dialog.isVisible(); }, EscapeMs));
        EXPECT_LT(pick.elapsed(), EscapeMs);
        EXPECT_THAT(toastTexts(), testing::IsEmpty());
        // Qt's dialog waits for its own looks at the folders as it goes, and home holds the mount.
        mount.answerAgain();
    });
    EXPECT_THAT(files, testing::ElementsAre(QDir::home().filePath("new.docx")));
}

// The dialog stays, as the window does, and hands back nothing. The name is typed while its folder
// answers, since Qt's dialog looks up what is typed itself.
TEST_F(StuckSystemDialogTest, APickThatDoesNotAnswerIsSaidSoAndTheDialogStays)
{
    for (const int mode : {Open, Save}) {
        SCOPED_TRACE(mode == Open ? "open" : "save");
        input = {{"InitialDir", mount.path("ok")}, {"DereferenceLinks", "1"}};
        const QStringList files = run(mode, [&](QFileDialog &dialog) {
            ASSERT_TRUE(test::waitFor([&] { return !isBusy(dialog); }));
            ASSERT_EQ(dialog.directory().absolutePath(), mount.path("ok"));
            auto *name = dialog.findChild<QLineEdit *>("fileNameEdit");
            name->setText("a.txt");
            mount.stopAnswering();
            QTest::keyClick(name, Qt::Key_Return);
            expectFluidWaitUntilGivenUp(dialog);
            EXPECT_TRUE(dialog.isVisible());
            // Qt's dialog waits for its own looks at the folders as it goes.
            mount.answerAgain();
        });
        EXPECT_THAT(files, testing::IsEmpty());
        EXPECT_TRUE(output.isEmpty());
    }
}

} // namespace
