#include "backgroundpool.h"

#include <platform/threads.h>

#include <QThreadPool>

namespace BackgroundPool {
namespace {

QThreadPool &pool()
{
    static QThreadPool instance;
    static const bool isSized = [] {
        instance.setMaxThreadCount(platform::coresBesideTheWindow());
        return true;
    }();
    Q_UNUSED(isSized)
    return instance;
}

} // namespace

void start(std::function<void()> work)
{
    pool().start([work = std::move(work)] {
        platform::runBelowTheWindow();
        work();
    });
}

} // namespace BackgroundPool
