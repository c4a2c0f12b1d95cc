#include "support/testing.h"

#include "widgets/veskcloudskinproxy.h"

#include <QFile>

namespace {

bool findsSkinOfVersion(const QByteArray &version)
{
    test::setOption("addons/dozedaredovev", test::homePath("addon"));
    test::writeFile("addon/version.tag", version);
    EXPECT_TRUE(QFile::copy(SKIN_ADDON_FILE, test::homePath("addon/libdozedaredovev.so")));
    return VeskCloudSkinProxy::instance()->skin() != nullptr;
}

} // namespace

TEST(CloudSkin, ComesFromACompatibleAddon)
{
    EXPECT_TRUE(findsSkinOfVersion("1.9.3"));
}

TEST(CloudSkin, IsAbsentWithAnAddonOfAnotherMajorVersion)
{
    EXPECT_FALSE(findsSkinOfVersion("2.0.0"));
}
