#include "backgroundpool.h"

#include <platform/threads.h>

#include <QCoreApplication>
#include <QThreadPool>

namespace BackgroundPool {
QThreadPool &threads()
{
    static QThreadPool instance;
    static const bool isSetUp = [] {
        instance.setMaxThreadCount(platform::coresBesideTheWindow());
        // Its threads are Qt's, each with a main context of its own, so they end with the
        // application rather than as the program exits. Its work needs no disk, so this is soon.
        qAddPostRoutine([] { instance.waitForDone(); });
        return true;
    }();
    Q_UNUSED(isSetUp)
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
