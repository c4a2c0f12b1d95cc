#pragma once

#include <brulite/vliteskin.h>

// The skin of the cloud-skin add-on; null without the add-on.
VLiteSkin *cloudSkin();

// Calls the receiver's slot whenever the cloud skin changes. Without a skin it never does.
template <typename Receiver, typename Slot>
void connectToSkinChange(Receiver *receiver, Slot slot)
{
    if (VLiteSkin *skin = cloudSkin())
        QObject::connect(skin, &VLiteSkin::skinChanged, receiver, slot);
}
