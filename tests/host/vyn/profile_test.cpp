#include "support/testing.h"

#include <vyn/profile.h>

TEST(Profile, ReadsOptionsAndLetsTheProcessOverrideThem)
{
    test::writeFile("p/host.ini", "[cloud]\nlatencyMs=5\n[search]\nroots=/tmp/ü\n");
    vyn::Profile &profile = vyn::Profile::instance();
    ASSERT_TRUE(profile.open(test::homePath("p")));

    EXPECT_EQ(profile.option("search/roots").toString(), "/tmp/ü");
    EXPECT_EQ(profile.optionNames("cloud"), QStringList{"latencyMs"});
    profile.setOption("cloud/latencyMs", {});
    EXPECT_EQ(profile.option("cloud/latencyMs", 7), 7);
}

TEST(Profile, MayBeMissingButNotUnreadable)
{
    vyn::Profile &profile = vyn::Profile::instance();
    EXPECT_TRUE(profile.open(test::homePath("missing")));
    EXPECT_FALSE(profile.open(test::writeFile("file")));
    test::makeFifo("odd/host.ini");
    EXPECT_FALSE(profile.open(test::homePath("odd")));
}
