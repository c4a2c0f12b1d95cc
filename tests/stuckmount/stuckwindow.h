#pragma once

#include "stuckmount.h"

#include "common/backgroundwriter.h"
#include "support/testdialog.h"
#include "support/testing.h"

#include <QElapsedTimer>

#include <gtest/gtest.h>

namespace test {

// How long the event loop may go without a turn, how long Escape may take, and how long a test
// watches the window wait. The sanitizers slow all of the window's work down.
inline constexpr qint64 LongestStallMs = 50 * STUCKMOUNT_SLOWDOWN;
inline constexpr qint64 EscapeMs = 1000;
inline constexpr int WatchMs = 400;

// A test beside the stuck-mount file system, skipped where it cannot be mounted. What a suite sets
// up beside the mount goes into setUpMounted(), which runs only once the mount is there.
class OnStuckMount : public testing::Test
{
protected:
    // What the module has still to write, also as the test's dialog goes, goes while the mount is
    // there, as it would before a host quits; a write that hangs in the mount is left behind after
    // a while.
    ~OnStuckMount() override { BackgroundWriter::waitUntilWritten(); }

    void SetUp() override
    {
        VESK_SKIP_WITHOUT(test::StuckMount);
        ASSERT_TRUE(mount.mount());
        setUpMounted();
    }

    virtual void setUpMounted() {}

    StuckMount mount;
};

// And a dialog that is judged by how fluid it stays.
class StuckWindowTest : public OnStuckMount
{
protected:
    // The window has had a turn often enough since the beat began, and Escape ends it at once.
    void expectFluidUntilEscape(const Heartbeat &beat)
    {
        EXPECT_LT(beat.longestStallMs(), LongestStallMs);
        QElapsedTimer escape;
        escape.start();
        dialog.press(Qt::Key_Escape);
        EXPECT_TRUE(waitFor([this] { return !dialog.isOpen(); }, EscapeMs));
        EXPECT_LT(escape.elapsed(), EscapeMs);
    }

    Dialog dialog;
};

} // namespace test
