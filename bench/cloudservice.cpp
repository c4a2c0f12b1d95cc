// The cloud service's listing, from the request to the reply. It should grow with the folder.

#include "support/testcloud.h"

#include <cloudservice/vcloudsvrproxy.h>

#include <QEventLoop>

#include <benchmark/benchmark.h>

namespace {

class Lister final : public QObject
{
    Q_OBJECT

public:
    // How many items the reply holds.
    int list(const tev::lumo::GetInfoListArg &arg)
    {
        m_proxy.asynCallEx("getInfoList", QGenericArgument("GetInfoListArg", &arg), this,
                           "onReply");
        return m_loop.exec();
    }

private slots:
    void onReply(bool, const QString &, const GetInfoListResult &result)
    {
        m_loop.exit(int(result.items.size()));
    }

private:
    VCloudSvrProxy m_proxy;
    QEventLoop m_loop;
};

void listCloudFolder(benchmark::State &state)
{
    test::Cloud cloud;
    cloud.addFiles("my", int(state.range(0)));
    tev::lumo::GetInfoListArg arg;
    arg.userId = cloud.userId().toStdString();
    arg.groupId = cloud.groupId("my").toStdString();
    arg.parentId = "0";
    Lister lister;
    lister.list(arg); // the first request also starts the service

    for ([[maybe_unused]] auto iteration : state) {
        if (lister.list(arg) != state.range(0)) {
            state.SkipWithError("The listing is incomplete");
            break;
        }
    }
}

} // namespace

BENCHMARK(listCloudFolder)->Arg(1'000)->Arg(10'000)->UseRealTime()->Unit(benchmark::kMillisecond);

#include "cloudservice.moc"
