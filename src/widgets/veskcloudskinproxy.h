#pragma once

#include <QObject>

class ICloudSkinProxy;
class VLiteSkin;

// The way to the host's optional cloud-skin add-on, which is looked for once a process.
class VeskCloudSkinProxy final : public QObject
{
    Q_OBJECT

public:
    static VeskCloudSkinProxy *instance();

    // Null without the add-on.
    VLiteSkin *skin() const;

private:
    VeskCloudSkinProxy();

    ICloudSkinProxy *const m_addon; // not owned
};
