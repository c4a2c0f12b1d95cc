/*
 * Answers from the profile at each call; nothing is cached here.
 */
#include <brulite/vdomainmgr.h>

#include <vyn/profile.h>

bool VDomainMgr::isIntranet() const
{
    return vyn::Profile::instance().option("product/intranet").toBool();
}
