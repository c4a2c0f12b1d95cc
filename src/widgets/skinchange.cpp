#include "skinchange.h"

#include "cloud/veskcloudskinproxy.h"

VLiteSkin *cloudSkin()
{
    return VeskCloudSkinProxy::instance()->skin();
}
