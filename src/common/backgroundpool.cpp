#include "backgroundpool.h"

#include <platform/threads.h>

#include <QThreadPool>

namespace BackgroundPool {
QThreadPool &threads()
{
    static QThreadPool instance;
    static const bool isSized = [] {
        instance.setMaxThreadCount(platform::coresBesideTheWindow());
        return true;
    }();
    Q_UNUSED(isSized)
    return instance;
}

void start(std::function<void()> work)
{
    threads().start([work = std::move(work)] {
        platform::runBelowTheWindow();
        work();
    });
}

} // namespace BackgroundPool
