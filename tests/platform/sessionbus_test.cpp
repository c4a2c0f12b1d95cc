/*
 * Asks a running bus, a missing one, a disabled one and a silent one in turn, each by setting the
 * environment variable that holds the session bus address. Every answer must be right and come in
 * time.
 */
#include "support/testing.h"

#include <platform/sessionbus.h>

#include <QElapsedTimer>
#include <QLocalServer>
#include <QProcess>

using namespace platform;

namespace {

constexpr std::chrono::milliseconds Patience(300);

// A bus of its own for the test, which answers as a desktop's does.
QByteArray startBus(QProcess &bus)
{
    // Without forking, the daemon stays this process's child, so that kill() ends it. The first
    // line it prints is its address.
    bus.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    return bus.waitForReadyRead() ? bus.readLine().trimmed() : QByteArray();
}

} // namespace

TEST(SessionBus, TellsABusThatAnswersFromOneThatIsMissingOrSilent)
{
    QProcess answering;
    QLocalServer silent; // takes connections and never says a word
    ASSERT_TRUE(silent.listen(test::homePath("silent")));
    const struct
    {
        QByteArray address;
        BusAnswer answer;
    } buses[] = {
        {startBus(answering), BusAnswer::Answered},
        {"unix:path=" + QFile::encodeName(test::homePath("nobody")), BusAnswer::Absent},
        {"disabled:", BusAnswer::Absent},
        {"unix:path=" + QFile::encodeName(silent.fullServerName()), BusAnswer::Silent},
    };
    for (const auto &bus : buses) {
        // Empty if the daemon did not start, which ends the test here.
        ASSERT_FALSE(bus.address.isEmpty());
        qputenv("DBUS_SESSION_BUS_ADDRESS", bus.address);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(askSessionBus(Patience), bus.answer) << bus.address.constData();
        // A silent bus may use up its 300 ms of patience; the limit of 600 leaves room for a slow
        // machine.
        EXPECT_LT(clock.elapsed(), 2 * Patience.count()) << bus.address.constData();
    }
    answering.kill();
    answering.waitForFinished();
}
