// A cloud folder on its way from the request to the rows. Both should grow with the folder.

#include "support/cloudlist.h"

#include <benchmark/benchmark.h>

namespace {

void load(benchmark::State &state, test::Cloud &cloud, test::CloudList &list)
{
    list.source->loadCloudDir("My Cloud Document", "0@virutal_item");
    const bool idle = cloud.waitUntilIdle();
    QCoreApplication::sendPostedEvents();
    if (!idle || list.model.rowCount() != state.range(0))
        state.SkipWithError("The list is incomplete");
}

// Every item is new to the dispatcher.
void listCloudFolder(benchmark::State &state)
{
    test::Cloud cloud;
    cloud.addFiles("my", int(state.range(0)));
    test::CloudList list;
    for ([[maybe_unused]] auto iteration : state) {
        state.PauseTiming();
        cloud.setSignedIn(false);
        cloud.setSignedIn(true);
        list.model.clearItems();
        benchmark::DoNotOptimize(cloud.waitUntilIdle());
        state.ResumeTiming();
        load(state, cloud, list);
    }
}

// The rows come from the cache, and the fresh listing is merged into it.
void relistCloudFolder(benchmark::State &state)
{
    test::Cloud cloud;
    cloud.addFiles("my", int(state.range(0)));
    test::CloudList list;
    cloud.setSignedIn(false);
    cloud.setSignedIn(true);
    load(state, cloud, list);
    for ([[maybe_unused]] auto iteration : state)
        load(state, cloud, list);
}

} // namespace

BENCHMARK(listCloudFolder)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(relistCloudFolder)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
