#pragma once

#include <QString>

// How a background service of the host starts, as a value of brulite::ServiceStart.
int serviceStartType(const QString &name);

// The service is installed and not disabled.
bool isServiceEnabled(const QString &name);

bool isCloudServiceOffline();
