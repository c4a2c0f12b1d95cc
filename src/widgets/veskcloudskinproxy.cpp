/*
 * Looks for the cloud-skin add-on when instance() is first called, and asks it for its skin at
 * each skin() call.
 */
#include "veskcloudskinproxy.h"

#include "common/addons.h"

#include <brulite/icloudskinproxy.h>

VeskCloudSkinProxy *VeskCloudSkinProxy::instance()
{
    static VeskCloudSkinProxy proxy;
    return &proxy;
}

VeskCloudSkinProxy::VeskCloudSkinProxy()
    : m_addon(loadCloudSkinProxy())
{}

VLiteSkin *VeskCloudSkinProxy::skin() const
{
    return m_addon ? m_addon->skin() : nullptr;
}
