#include "sandbox.h"
#include "warnings.h"

#include <gmock/gmock.h>

int main(int argc, char **argv)
{
    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();

    const test::Sandbox sandbox(argc, argv);
    test::failOnWarnings();
    return RUN_ALL_TESTS();
}
