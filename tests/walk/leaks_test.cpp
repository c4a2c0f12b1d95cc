/*
 * Checks that showing dialogs over and over leaves nothing behind, measured by the live QObjects
 * with their connections and by the bytes on the heap. Census follows the creation and destruction
 * of objects through Qt's hooks, and ManyDialogs provides a round of one open and one save. The
 * test takes a census after some warm-up rounds, measures the heap around each further round, and
 * compares a second census with the first.
 */
#include "support/testcloud.h"
#include "support/testdialog.h"

#include "common/backgroundwriter.h"
#include "veskfilelist/locationidentifiers.h"

#include <QApplication>
#include <QMetaMethod>
#include <QPixmapCache>

#include <malloc.h>
#include <mutex>

// Qt's hooks for debuggers and the sanitizers' count of the heap, which no public header declares.
extern quintptr Q_CORE_EXPORT qtHookData[];
// Being weak, its address is null in a build without a sanitizer, which heapBytes() tests before
// calling it.
extern "C" [[gnu::weak]] size_t __sanitizer_get_current_allocated_bytes();

using test::Dialog;

namespace {

// Knows the application's objects, and all that the GUI thread makes while it lives.
class Census final
{
public:
    // The hooks report only what happens from now on, so the objects that already hang below the
    // application are collected first. The set is static because the hooks are plain functions, so
    // only one Census can be in use at a time.
    Census()
    {
        s_objects = {qApp};
        for (const QObject *child : qApp->findChildren<QObject *>())
            s_objects.insert(child);
        qtHookData[AddHook] = quintptr(&add);
        qtHookData[RemoveHook] = quintptr(&remove);
    }
    ~Census() { qtHookData[AddHook] = qtHookData[RemoveHook] = 0; }
    Q_DISABLE_COPY_MOVE(Census)

    // The objects by class and their connections by signal. Threads and single shots expire.
    std::map<std::string, int> take() const
    {
        const std::lock_guard lock(s_lock);
        std::map<std::string, int> counts;
        for (const QObject *object : qAsConst(s_objects)) {
            if (object->inherits("QThread") || object->inherits("QSingleShotTimer"))
                continue;
            const QMetaObject *type = object->metaObject();
            ++counts[type->className()];
            // Inherited signals are included and filed under the object's own class, so a
            // connected QPushButton counts under "QPushButton::clicked(bool)".
            for (int i = 0; i < type->methodCount(); ++i) {
                if (type->method(i).methodType() != QMetaMethod::Signal)
                    continue;
                const QByteArray signal = type->method(i).methodSignature();
                if (const int count = Receivers::of(object, signal))
                    counts[type->className() + ("::" + signal.toStdString())] += count;
            }
        }
        return counts;
    }

private:
    enum { AddHook = 3, RemoveHook = 4 };

    struct Receivers : QObject
    {
        static int of(const QObject *object, const QByteArray &signal)
        {
            const QByteArray code = QByteArray::number(QSIGNAL_CODE) + signal;
            // receivers() is protected in QObject, but a pointer to it taken through a derived
            // class can be applied to any QObject. It expects the signature with the leading code
            // that the SIGNAL macro adds.
            return (object->*&Receivers::receivers)(code.constData());
        }
    };

    static void add(QObject *object)
    {
        const std::lock_guard lock(s_lock);
        // Qt calls this from QObject's own constructor, when the derived class is not yet in
        // place. Hence only the pointer is stored, and take() asks for the class later.
        if (object->thread() == qApp->thread())
            s_objects.insert(object);
    }

    static void remove(QObject *object)
    {
        const std::lock_guard lock(s_lock);
        s_objects.remove(object);
    }

    static inline std::mutex s_lock;
    static inline QSet<const QObject *> s_objects;
};

qint64 heapBytes()
{
    // Cached pixmaps would otherwise count as growth.
    QPixmapCache::clear();
    if (__sanitizer_get_current_allocated_bytes)
        return qint64(__sanitizer_get_current_allocated_bytes());
    const struct mallinfo2 heap = mallinfo2();
    // Large blocks that malloc maps separately are missing from uordblks and are counted in
    // hblkhd.
    return qint64(heap.uordblks + heap.hblkhd);
}

class ManyDialogs : public testing::Test
{
protected:
    ManyDialogs()
    {
        for (const QString file : {"a.docx", "sub/b.docx"}) {
            test::writeFile(folder + '/' + file, "content");
            cloud.addFile("my/" + file);
        }
    }

    // An open that is accepted, and a save that is cancelled after a question.
    void showTwoDialogs()
    {
        const test::DialogOutcome opened = dialog.open(Dialog::inCloud(), [&] {
            dialog.enter("sub");
            dialog.clickPlace(LocationIdentifier::RecentVisit);
            dialog.submit(folder + "/a.docx");
            dialog.waitUntilClosed();
        });
        EXPECT_TRUE(opened.accepted);
        const DialogParams saving{{"Filters", "Word|*.docx"}, {"IsConfirmOverwrite", "1"}};
        dialog.save(Dialog::in(folder, saving), [&] {
            dialog.enter("sub");
            dialog.submit("b.docx");
            dialog.waitForMessage();
        });
        dialog.takeMessages();
        EXPECT_TRUE(cloud.waitUntilIdle());
        // Objects given to deleteLater() live until this event is delivered, and would be counted
        // as leaks without it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The heap is counted without what the module's writer still holds.
        BackgroundWriter::waitUntilWritten();
    }

    // Declared first, so that its hooks are in place before the cloud and the dialog are made and
    // stay until both are gone.
    const Census census;
    const QString folder = test::makeFolder("work");
    test::Cloud cloud;
    Dialog dialog;
};

TEST_F(ManyDialogs, LeakNothing)
{
    constexpr int WarmUpRounds = 3;
    constexpr int Rounds = 11;
    constexpr qint64 NoiseBytes = 4096;

    // What is created once, on first use, and then kept should be in the first census already.
    for (int round = 0; round < WarmUpRounds; ++round)
        showTwoDialogs();
    std::map<std::string, int> before = census.take();

    std::vector<qint64> growth(Rounds);
    for (qint64 &bytes : growth) {
        const qint64 start = heapBytes();
        showTwoDialogs();
        bytes = heapBytes() - start;
    }

    // A name that is new since the first census is compared with 0, as operator[] inserts it, and
    // so fails. Counts that have fallen pass.
    for (const auto &[name, count] : census.take())
        EXPECT_LE(count, before[name]) << name;
    // A cache or a new worker thread takes memory in one round; a leak takes it in every round.
    EXPECT_THAT(growth, testing::Contains(testing::Lt(NoiseBytes)).Times(testing::Gt(Rounds / 4)));
}

} // namespace
