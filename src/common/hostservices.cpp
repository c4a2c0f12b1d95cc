/*
 * Passes questions about the host's services on to brulite. No answer is kept here, so a caller
 * that needs one consistent answer must hold on to it.
 */
#include "hostservices.h"

#include <brulite/services.h>

int serviceStartType(const QString &name)
{
    return static_cast<int>(brulite::serviceStart(name));
}

bool isServiceEnabled(const QString &name)
{
    const brulite::ServiceStart start = brulite::serviceStart(name);
    // Rules out two states, so any other start type counts as enabled. Both tests use the one
    // answer fetched above.
    return start != brulite::ServiceStart::NotInstalled && start != brulite::ServiceStart::Disabled;
}

bool isCloudServiceOffline()
{
    return brulite::isCloudOffline();
}
