#include "support/testing.h"

#include <vyn/onlineparams.h>
#include <vyn/product.h>

TEST(Switches, DefaultsGiveTheFullDialogAndTheProfileOverridesThem)
{
    using namespace vyn::product;
    EXPECT_TRUE(isSupported("CloudDocOnline") && isSupported("EnableCloudDocs"));
    EXPECT_FALSE(isSupported("ShowHiddenFiles"));
    EXPECT_TRUE(getFuncSwitchState("history", true, {}));

    test::setOption("switches/CloudDocOnline", "false");
    test::setOption("switches/history", "0");
    EXPECT_FALSE(isSupported("CloudDocOnline"));
    EXPECT_FALSE(getFuncSwitchState("history", true, {}));
}

TEST(OnlineParams, OfferTheOtherCloudsOnlyOverseas)
{
    const auto param = [](const char *key) {
        QVariant value;
        return vyn::onlineparams::getParam_extra("pc_3rdcloud", key, value) ? value : "missing";
    };
    EXPECT_EQ(param("google_valid"), "missing");

    test::setOption("product/overseas", true);
    test::setOption("online/pc_3rdcloud.dropbox_valid", "off");
    EXPECT_EQ(param("google_valid"), "on");
    EXPECT_EQ(param("dropbox_valid"), "off");
}
