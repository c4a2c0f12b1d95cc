#include "firstwindow.h"

#include <platform/icons.h>
#include <platform/sessionbus.h>

#include <QDBusConnection>
#include <QEventLoop>
#include <QFontDatabase>
#include <QThread>

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>

namespace {

// A bus answers a connection in a few milliseconds, and in some tens on a loaded machine; one
// that is still silent by then is not there for this process.
constexpr std::chrono::milliseconds BusPatience(300);

// Qt guards both for use from any thread: the font database since text is drawn on images in
// workers, and the buses since any thread may call over them. Each is made once and kept. Neither
// waits for the other, so each has a thread of its own.
void makeFontDatabase()
{
    QFontDatabase().families();
}

// Made once a process, by the GUI thread, which waits for the workers before any window is built.
struct Workers
{
    std::array<std::unique_ptr<QThread>, 2> threads;
    bool isWaitedFor = false;
};

Workers *workers = nullptr;

// A bus that is still silent then is not connected to, so the window waits for it no longer. Qt's
// own connection to it, where the host or accessibility asks for one, is the host's, as for its
// own windows.
void connectSessionBus()
{
    if (platform::askSessionBus(BusPatience) != platform::BusAnswer::Silent)
        QDBusConnection::sessionBus();
}

bool haveFinished(const Workers &made)
{
    return std::all_of(made.threads.cbegin(), made.threads.cend(),
                       [](const std::unique_ptr<QThread> &worker) { return worker->isFinished(); });
}

} // namespace

void startPreparingFirstWindow()
{
    if (workers)
        return;
    workers = new Workers{{std::unique_ptr<QThread>(QThread::create(makeFontDatabase)),
                           std::unique_ptr<QThread>(QThread::create(connectSessionBus))}};
    for (const std::unique_ptr<QThread> &worker : workers->threads)
        worker->start();
    // The theme is asked for the places' icons on the GUI thread once the look that this starts
    // has answered: while the window waits for its fonts, rather than while it is shown.
    platform::prepareIcons();
}

void prepareFirstWindow(FirstWindowWait wait)
{
    startPreparingFirstWindow();
    if (std::exchange(workers->isWaitedFor, true))
        return;

    if (wait == FirstWindowWait::ServingTheHost) {
        // Connected before the look, so that a worker that ends in between is heard from.
        QEventLoop loop;
        for (const std::unique_ptr<QThread> &worker : workers->threads) {
            QObject::connect(worker.get(), &QThread::finished, &loop, [&loop] {
                if (haveFinished(*workers))
                    loop.quit();
            });
        }
        if (!haveFinished(*workers))
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    for (std::unique_ptr<QThread> &worker : workers->threads) {
        worker->wait();
        worker.reset();
    }
}
