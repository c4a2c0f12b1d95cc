/*
 * Parses network addresses and connects to shares on a Samba server that is started for each test.
 * Connecting takes an address and options whose callback supplies the credentials, and ends in an
 * outcome and, on success, a local folder. The tests script that callback to play a user who
 * mistypes, refuses or answers late in the process, and one drives the real prompt.
 */
#include "support/sambaserver.h"
#include "support/testing.h"

#include <platform/network.h>

#include <QApplication>
#include <QLineEdit>
#include <QTcpServer>

#include <future>

using namespace platform;
using namespace std::chrono_literals;
using testing::UnorderedElementsAre;

TEST(NetworkAddress, NeedsTwoBackslashesAndStaysInsideItsShare)
{
    // The text must start with two backslashes and a server name; after that, forward slashes
    // count as separators too. Blanks after the server and a separator at the end are dropped.
    // Going up stops at the share: docs\a\..\..\..\b has one step too many and still ends as
    // docs\b.
    const std::pair<QString, QString> cases[] = {
        {R"(\\srv)", R"(\\srv)"},
        {R"(\\srv\  )", R"(\\srv)"},
        {R"(\\srv\docs/a b\c.docx\)", R"(\\srv\docs\a b\c.docx)"},
        {R"(\\srv\docs\a\..\..\..\b)", R"(\\srv\docs\b)"},
        {R"(//srv/docs)", ""},
        {R"(\srv\docs)", ""},
        {R"(\\)", ""},
        {R"(\\\docs)", ""},
    };
    for (const auto &[text, expected] : cases) {
        const auto address = parseNetworkAddress(text);
        EXPECT_EQ(address ? address->toString() : QString(), expected) << qPrintable(text);
    }
}

class Shares : public testing::Test
{
protected:
    void SetUp() override
    {
        VESK_SKIP_WITHOUT(test::SambaServer);
        ASSERT_TRUE(m_samba.start());
    }

    // Plays a user who enters the given passwords one after the other. Once they run out, the
    // callback returns no credentials, which stands for a refused prompt.
    static ConnectOptions answering(const QStringList &passwords)
    {
        ConnectOptions options;
        // The capture names its own copy because a plain copy of a const reference would stay
        // const, and takeFirst() could not shorten it.
        options.askCredentials = [passwords = passwords](const CredentialsRequest &) mutable {
            return passwords.isEmpty() ? std::nullopt
                                       : std::optional(Credentials{test::SambaServer::user(), "W",
                                                                   passwords.takeFirst()});
        };
        return options;
    }

    test::SambaServer m_samba;
};

TEST_F(Shares, AWrongPasswordIsAskedAgainAndTheShareBecomesAFolder)
{
    test::writeFile(m_samba.sharedFolder("private") + "/plans/a b.docx", "content");
    const NetworkAddress address{m_samba.server(), "private", {"plans", "a b.docx"}};
    // Asking for the path of a share that is not connected makes no connection and gives an empty
    // string.
    EXPECT_EQ(connectedPath(address), "");

    const Connection first = connectShare(address, answering({"wrong", m_samba.Password}));
    ASSERT_EQ(first.outcome, ConnectOutcome::Connected);
    EXPECT_EQ(test::readFile(first.localPath), "content");
    // With no passwords to give, any prompt would be refused and cancel the call, so getting the
    // same path shows that the existing connection was used.
    EXPECT_EQ(connectShare(address, answering({})).localPath, first.localPath);
}

// GVfs holds a share a moment before the bridge through which programs open its files knows of
// it: a share is connected once its folder is there, and one whose folder never comes has failed.
TEST_F(Shares, AShareIsConnectedOnlyWhereProgramsCanOpenItsFiles)
{
    ConnectOptions options = answering({m_samba.Password});
    options.askCredentials = [ask = options.askCredentials](const CredentialsRequest &request) {
        // The prompt comes while the connection is being made, so the bridge is gone before the
        // share's folder can appear.
        EXPECT_TRUE(test::SambaServer::removeBridge());
        return ask(request);
    };
    options.timeout = 1s;
    const NetworkAddress address{m_samba.server(), "private", {"plans"}};
    const Connection connection = connectShare(address, options);
    EXPECT_EQ(connection.outcome, ConnectOutcome::Failed);
    EXPECT_EQ(connection.localPath, "");
}

TEST_F(Shares, ARefusedPromptCancelsAndAMissingShareFails)
{
    // With no password to give, the first prompt is already refused, which is told apart from a
    // failure.
    EXPECT_EQ(connectShare({m_samba.server(), "private", {}}, answering({})).outcome,
              ConnectOutcome::Cancelled);
    EXPECT_EQ(
        connectShare({m_samba.server(), "missing", {}}, answering({m_samba.Password})).outcome,
        ConnectOutcome::Failed);
}

TEST_F(Shares, ASilentServerFailsInTime)
{
    // Connections to this port succeed, but nothing ever answers on them, so only the time limit
    // can end the call.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    ConnectOptions options = answering({m_samba.Password});
    options.timeout = std::chrono::milliseconds(500);
    const QString server = QString("127.0.0.1:%1").arg(silent.serverPort());
    EXPECT_EQ(connectShare({server, "docs", {}}, options).outcome, ConnectOutcome::Failed);
}

TEST_F(Shares, AServerListsItsOrdinaryShares)
{
    const auto names = listShares(m_samba.server(), answering({m_samba.Password}));
    ASSERT_TRUE(names);
    EXPECT_THAT(*names, UnorderedElementsAre("public", "private"));
}

TEST_F(Shares, TheUserIsAskedOnTheGuiThread)
{
    const NetworkAddress address{m_samba.server(), "private", {}};
    // No options are given, so the call has to show its own prompt. It runs on another thread to
    // leave this one, the GUI thread, free to handle it.
    auto connection = std::async(std::launch::async, [&] { return connectShare(address); });

    ASSERT_TRUE(test::waitFor(QApplication::activeModalWidget));
    QWidget *prompt = QApplication::activeModalWidget();
    prompt->findChild<QLineEdit *>("user")->setText(m_samba.user());
    auto *password = prompt->findChild<QLineEdit *>("password");
    QTest::keyClicks(password, m_samba.Password);
    QTest::keyClick(password, Qt::Key_Return);

    // The future is polled with no waiting time; get() at this point would block the GUI thread
    // while the prompt may still need it.
    ASSERT_TRUE(test::waitFor(
        [&] { return connection.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(connection.get().outcome, ConnectOutcome::Connected);
}
