#pragma once

class VLiteSkin;

// What the cloud-skin add-on's "getTevCloudSkinProxy" returns. It belongs to the add-on.
class ICloudSkinProxy
{
public:
    virtual VLiteSkin *skin() = 0;

protected:
    ~ICloudSkinProxy() = default;
};
