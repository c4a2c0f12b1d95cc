#include "cloud/replydeadline.h"
#include "common/storedsettings.h"
#include "support/testing.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>

namespace {

constexpr int TimeoutMs = 25;
constexpr int Requests = 40;

// A change keeps the time that it was sent on a clock of its own and takes an answer at the
// deadline for one of its own once a full timeout has passed there: no deadline may expire
// before that, by however little.
TEST(ReplyDeadlines, NeverExpireBeforeAFullTimeoutHasPassedOnAClockStartedBefore)
{
    test::setOption("plugins/replyTimeoutMs", TimeoutMs);
    rereadStoredSettings();
    ASSERT_EQ(CloudReply::timeout(), std::chrono::milliseconds(TimeoutMs));
    const qint64 timeout = std::chrono::nanoseconds(CloudReply::timeout()).count();
    CloudReply::Deadlines deadlines;
    int early = 0;
    for (int request = 0; request < Requests; ++request) {
        QElapsedTimer sent;
        sent.start();
        qint64 waited = -1;
        // The loop turns only for the deadline, as a dialog's does while it waits for a reply.
        QEventLoop loop;
        deadlines.arm(QString::number(request), [&] {
            waited = sent.nsecsElapsed();
            loop.quit();
        });
        QTimer patience;
        QObject::connect(&patience, &QTimer::timeout, &loop, &QEventLoop::quit);
        patience.start(50 * TimeoutMs);
        loop.exec();
        ASSERT_GE(waited, 0);
        early += waited < timeout ? 1 : 0;
    }
    EXPECT_EQ(early, 0) << "of " << Requests;
}

} // namespace
