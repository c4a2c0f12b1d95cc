#include "firstwindow.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QFontDatabase>
#include <QThread>

#include <array>
#include <memory>
#include <utility>

namespace {

// Qt guards both for use from any thread: the font database since text is drawn on images in
// workers, and the buses since any thread may call over them. Each is made once and kept. Neither
// waits for the other, so each has a thread of its own.
void makeFontDatabase()
{
    QFontDatabase().families();
}

void connectSessionBus()
{
    QDBusConnection::sessionBus();
}

} // namespace

void prepareFirstWindow()
{
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;

    const std::array<std::unique_ptr<QThread>, 2> workers = {
        std::unique_ptr<QThread>(QThread::create(makeFontDatabase)),
        std::unique_ptr<QThread>(QThread::create(connectSessionBus))};
    QEventLoop loop;
    int running = int(workers.size());
    for (const std::unique_ptr<QThread> &worker : workers) {
        QObject::connect(worker.get(), &QThread::finished, &loop, [&] {
            if (--running == 0)
                loop.quit();
        });
        worker->start();
    }
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    for (const std::unique_ptr<QThread> &worker : workers)
        worker->wait();
}
