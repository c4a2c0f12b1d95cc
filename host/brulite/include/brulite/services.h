#pragma once

#include <QString>

// The state of the background services that come with the host.
namespace brulite {

enum class ServiceStart {
    NotInstalled = 0,
    Automatic = 2,
    Manual = 3,
    Disabled = 4,
};

ServiceStart serviceStart(const QString &name);

// The cloud service has lost the network.
bool isCloudOffline();

} // namespace brulite
