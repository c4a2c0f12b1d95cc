#include "threadsanitizer.h"

#ifndef __SANITIZE_THREAD__

void test::describeQtToThreadSanitizer(QCoreApplication *) {}

#else

#include <QCoreApplication>
#include <QFutureInterface>
#include <QMutex>
#include <QReadWriteLock>
#include <QThreadPool>

#include <dlfcn.h>
#include <mutex>
#include <sanitizer/tsan_interface.h>

// The definitions of Qt's functions below take the place of Qt's own for all of our code, and call
// them in turn.
namespace {

template <typename Result, typename... Arguments>
Result callQt(const char *symbol, Arguments... arguments)
{
    return reinterpret_cast<Result (*)(Arguments...)>(dlsym(RTLD_NEXT, symbol))(
        std::move(arguments)...);
}

thread_local bool isGuiThread = false;

// A worker holds this while it queues a call, and the GUI thread passes through it before it takes
// one. That orders all queued calls, which may hide a race but never invents one.
std::recursive_mutex mailbox;

std::unique_lock<std::recursive_mutex> lockMailboxOnWorker()
{
    return isGuiThread ? std::unique_lock<std::recursive_mutex>() : std::unique_lock(mailbox);
}

class MailboxReader final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MetaCall || event->type() == QEvent::DeferredDelete)
            const std::lock_guard passage(mailbox);
        return false;
    }
};

void *jobEndsOf(QThreadPool *pool)
{
    return reinterpret_cast<char *>(pool) + 1;
}

// The sanitizer must hear of the hand-over before the worker touches anything, the job's table of
// virtual functions included; so it is kept from looking at this class at all.
class PooledJob final : public QRunnable
{
public:
    __attribute__((no_sanitize("thread"))) PooledJob(QThreadPool *pool, std::function<void()> *job)
        : m_pool(pool)
        , m_job(job)
    {
        __tsan_release(m_pool);
    }

    __attribute__((no_sanitize("thread"))) ~PooledJob() override
    {
        delete m_job;
        __tsan_release(jobEndsOf(m_pool));
    }

    __attribute__((no_sanitize("thread"))) void run() override
    {
        __tsan_acquire(m_pool);
        (*m_job)();
    }

private:
    QThreadPool *const m_pool;
    std::function<void()> *const m_job;
};

} // namespace

void test::describeQtToThreadSanitizer(QCoreApplication *application)
{
    isGuiThread = true;
    application->installEventFilter(new MailboxReader(application));
}

extern "C" const char *__tsan_default_options()
{
    return "ignore_noninstrumented_modules=1:halt_on_error=1";
}

extern "C" const char *__tsan_default_suppressions()
{
    return "called_from_lib:libQt5Core.so.5\ncalled_from_lib:libQt5Gui.so.5\n"
           "called_from_lib:libglib-2.0.so.0\ncalled_from_lib:libgobject-2.0.so.0\n"
           "called_from_lib:libgio-2.0.so.0\ncalled_from_lib:libicuuc.so\n";
}

void QMetaObject::activate(QObject *sender, const QMetaObject *type, int signal, void **arguments)
{
    const auto lock = lockMailboxOnWorker();
    callQt<void>("_ZN11QMetaObject8activateEP7QObjectPKS_iPPv", sender, type, signal, arguments);
}

bool QMetaObject::invokeMethodImpl(QObject *object, QtPrivate::QSlotObjectBase *slot,
                                   Qt::ConnectionType type, void *result)
{
    const auto lock = lockMailboxOnWorker();
    return callQt<bool>("_ZN11QMetaObject16invokeMethodImplEP7QObjectPN9QtPrivate15QSlotObjectBase"
                        "EN2Qt14ConnectionTypeEPv",
                        object, slot, type, result);
}

void QObject::deleteLater()
{
    const auto lock = lockMailboxOnWorker();
    callQt<void>("_ZN7QObject11deleteLaterEv", this);
}

void QThreadPool::start(std::function<void()> job, int priority)
{
    start(new PooledJob(this, new std::function<void()>(std::move(job))), priority);
}

bool QThreadPool::waitForDone(int msecs)
{
    const bool done = callQt<bool>("_ZN11QThreadPool11waitForDoneEi", this, msecs);
    __tsan_acquire(jobEndsOf(this));
    return done;
}

// A future's state, its results included, is freed by whichever thread drops the last reference to
// it, the others having dropped theirs with an ordered decrement inside Qt: the worker that
// reported the result, or the watcher on the GUI thread.
bool QFutureInterfaceBase::derefT() const
{
    void *state = const_cast<QtPrivate::ResultStoreBase *>(&resultStoreBase());
    __tsan_release(state);
    const bool isStillHeld = callQt<bool>("_ZNK20QFutureInterfaceBase6derefTEv", this);
    if (!isStillHeld)
        __tsan_acquire(state);
    return isStillHeld;
}

// QMutexLocker takes a free lock inline, with atomic operations that the sanitizer sees.
void QBasicMutex::lockInternal() noexcept
{
    callQt<void>("_ZN11QBasicMutex12lockInternalEv", this);
    __tsan_acquire(this);
}

void QBasicMutex::unlockInternal() noexcept
{
    __tsan_release(this);
    callQt<void>("_ZN11QBasicMutex14unlockInternalEv", this);
}

void QMutex::lock() noexcept
{
    callQt<void>("_ZN6QMutex4lockEv", this);
    __tsan_acquire(this);
}

void QMutex::unlock() noexcept
{
    __tsan_release(this);
    callQt<void>("_ZN6QMutex6unlockEv", this);
}

void QReadWriteLock::lockForRead()
{
    callQt<void>("_ZN14QReadWriteLock11lockForReadEv", this);
    __tsan_acquire(this);
}

void QReadWriteLock::lockForWrite()
{
    callQt<void>("_ZN14QReadWriteLock12lockForWriteEv", this);
    __tsan_acquire(this);
}

void QReadWriteLock::unlock()
{
    __tsan_release(this);
    callQt<void>("_ZN14QReadWriteLock6unlockEv", this);
}

#endif
