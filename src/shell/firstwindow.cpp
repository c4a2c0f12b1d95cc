#include "firstwindow.h"

#include <QDBusConnection>
#include <QEventLoop>
#include <QFontDatabase>
#include <QThread>

#include <memory>
#include <utility>

namespace {

// Qt guards both for use from any thread: the font database since text is drawn on images in
// workers, and the buses since any thread may call over them. Each is made once and kept.
void makeSharedResources()
{
    QFontDatabase().families();
    QDBusConnection::sessionBus();
}

} // namespace

void prepareFirstWindow()
{
    static bool prepared = false;
    if (std::exchange(prepared, true))
        return;

    const std::unique_ptr<QThread> worker(QThread::create(makeSharedResources));
    QEventLoop loop;
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    worker->wait();
}
