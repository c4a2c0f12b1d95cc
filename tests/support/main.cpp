#include "eachalone.h"
#include "sandbox.h"
#include "warnings.h"

#include <gmock/gmock.h>

namespace {

constexpr char EveryTest[] = "*"; // GoogleTest's filter when none is given

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));

    testing::InitGoogleMock(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // Without a filter, as a program is run by hand; ctest names one test.
    if (GTEST_FLAG_GET(filter) == EveryTest)
        return test::runEachTestAlone(argc, argv, arguments);

    const test::Sandbox sandbox(argc, argv);
    test::failOnWarnings();
    const int failed = RUN_ALL_TESTS();
    test::stopFailingOnWarnings();
    return failed;
}
