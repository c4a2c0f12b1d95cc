/*
 * Runs the registered benchmarks inside a sandbox, set up once the library has taken its own flags
 * from the arguments.
 */
#include "support/sandbox.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const test::Sandbox sandbox(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
