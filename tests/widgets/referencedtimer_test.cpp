#include "support/testing.h"
#include "widgets/vreferencedtimer.h"

TEST(ReferencedTimer, RunsWhileReferencedAndForgetsSurplusReleases)
{
    VReferencedTimer timer;
    timer.releaseReference();
    timer.addReference();
    timer.addReference();
    timer.releaseReference();
    EXPECT_TRUE(timer.isActive());
    timer.releaseReference();
    EXPECT_FALSE(timer.isActive());
}
