#include <brulite/vthreadtiming.h>

#include <vyn/profile.h>

bool VThreadTiming::isThreadTimingFinished() const
{
    return !vyn::Profile::instance().option("host/starting").toBool();
}
