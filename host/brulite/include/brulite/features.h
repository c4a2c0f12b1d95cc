#pragma once

#include <QtGlobal>

namespace brulite {

enum Feature : quint64 {
    // A row's cloud state badge can be clicked.
    ClickableBadgeFeature = 0x1,
    // Signing in is offered by the save dialog's "Cloud Sync" button.
    CloudSyncLoginFeature = 0x80,
    DocCenterFeature = 0x40000,
};

// Whether the host has the feature. Answered from memory.
bool isSupported(quint64 feature);

} // namespace brulite
