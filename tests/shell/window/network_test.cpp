/*
 * Opens and saves files on a Samba share through the file dialog, against a server that the
 * fixture starts for each test. A share address sets off a connection, during which the window may
 * ask for credentials; the fixture answers the prompt and waits until the window is enabled and
 * the list has checked the path before the script goes on. Both tests rely on the shared file that
 * SetUp writes once the server runs.
 */
#include "support/sambaserver.h"

#include "support/testdialog.h"
#include "veskfilelist/veskcontentwidget.h"

#include "shell/veskfiledialog.h"

#include <QApplication>
#include <QLineEdit>

using test::Dialog;

// Not a WindowTest: the server has to start before anything else uses the desktop's services.
class Network : public testing::Test
{
protected:
    void SetUp() override
    {
        VESK_SKIP_WITHOUT(test::SambaServer);
        ASSERT_TRUE(samba.start());
        test::writeFile(test::SambaServer::sharedFolder("public") + "/docs/a.docx", "shared");
    }

    // An empty path leaves the server alone, as \\server\, which the dialog lists as its shares.
    QString address(const QString &path) const { return R"(\\)" + samba.server() + '\\' + path; }

    static void answerPrompt()
    {
        // Does nothing unless a modal window with a password field is active, so it can be called
        // on each poll.
        const QWidget *prompt = QApplication::activeModalWidget();
        auto *password = prompt ? prompt->findChild<QLineEdit *>("password") : nullptr;
        if (!password)
            return;
        prompt->findChild<QLineEdit *>("user")->setText(test::SambaServer::user());
        password->setText(test::SambaServer::Password);
        QTest::keyClick(password, Qt::Key_Return);
    }

    void waitForConnection()
    {
        ASSERT_TRUE(test::waitFor([&] {
            answerPrompt();
            return dialog.window()->isEnabled();
        }));
        // The connected folder is looked at next.
        EXPECT_TRUE(test::waitFor([this] { return !dialog.list()->isCheckingPath(); }));
        QCoreApplication::processEvents();
        dialog.window()->activateWindow();
    }

    // Declared ahead of the dialog, so it is destroyed after it and the server outlives the
    // window.
    test::SambaServer samba;
    Dialog dialog;
};

TEST_F(Network, FilesOnAShareComeBackAsPathsThatTheHostCanOpen)
{
    const auto submit = [&](const QString &path) {
        dialog.submit(address(path));
        waitForConnection();
    };
    const QStringList opened = dialog.open({}, [&] { submit(R"(public\docs\a.docx)"); }).files;
    ASSERT_EQ(opened.size(), 1) << testing::PrintToString(dialog.takeMessages());
    EXPECT_EQ(test::readFile(opened[0]), "shared");

    const QString mounted = QFileInfo(opened[0]).path();
    const test::DialogOutcome saved = dialog.save({{"Filters", "Word|*.docx"}}, [&] {
        submit(R"(public\docs\)");
        EXPECT_EQ(dialog.location(), mounted);
        EXPECT_EQ(dialog.name(), "");
        // The filter supplies the ending: new becomes new.docx, in the local folder that the
        // opened file came from.
        submit(R"(public\docs\new)");
    });
    EXPECT_EQ(saved.files, QStringList{mounted + "/new.docx"});
}

TEST_F(Network, AServerListsItsSharesAndAMissingShareIsReported)
{
    const test::DialogOutcome outcome = dialog.open({}, [&] {
        dialog.window()->onNavGoToLocation(address("none"), {});
        waitForConnection();
        dialog.waitForMessage();
        EXPECT_TRUE(dialog.takeMessages().value(0).contains("cannot access"));

        dialog.submit(address({}));
        waitForConnection();
        dialog.doubleClickRow("public");
        waitForConnection();
        dialog.waitForListing();
        EXPECT_EQ(dialog.rows(), QStringList{"docs"});
    });
    EXPECT_TRUE(outcome.stayedOpen);
}
