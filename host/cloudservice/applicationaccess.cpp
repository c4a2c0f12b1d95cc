// What the application object hands out of the cloud service.

#include "service.h"

#include <brulite/vcoreapplication.h>

using cloudservice::Service;

VCloudSvrProxy *VCoreApplication::getCloudSvrProxy() const
{
    Service *service = Service::instance();
    return service ? service->applicationProxy() : nullptr;
}

VDocCenterService *VCoreApplication::getDocCenterService() const
{
    Service *service = Service::instance();
    return service && cloudservice::Options::current().docCenter ? service->docCenter() : nullptr;
}
