/*
 * Asks the cloud-skin proxy for its skin afresh on each call.
 */
#include "skinchange.h"

#include "veskcloudskinproxy.h"

VLiteSkin *cloudSkin()
{
    return VeskCloudSkinProxy::instance()->skin();
}
