// The cloud service's listing, from the request to the reply. It should grow with the folder.

#include "support/cloudclient.h"
#include "support/testcloud.h"

#include <benchmark/benchmark.h>

namespace {

void listCloudFolder(benchmark::State &state)
{
    test::Cloud cloud;
    cloud.addFiles("my", int(state.range(0)));
    const QString groupId = cloud.groupId("my");
    test::CloudClient client;
    client.replyTo(client.sendListing(groupId, "0"));

    for ([[maybe_unused]] auto iteration : state) {
        client.replies.clear();
        const auto listing = client.result<GetInfoListResult>(client.sendListing(groupId, "0"));
        if (listing.items.size() != size_t(state.range(0))) {
            state.SkipWithError("The listing is incomplete");
            break;
        }
    }
}

} // namespace

BENCHMARK(listCloudFolder)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);
