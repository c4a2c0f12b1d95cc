// A real folder from the request to the filled model, beside the bare cost of reading it.

#include "support/listmodel.h"
#include "support/testing.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/sources/veskcontentmodellocallogic.h"

#include <QEventLoop>
#include <QImage>

#include <benchmark/benchmark.h>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {

constexpr int EntryCount = 100'000;
constexpr int PhotoCount = 10'000;
constexpr int TilesOnScreen = 24;

// Both benchmarks of a kind share one folder, built by whichever asks first; one that already
// exists is returned as it stands.
QString bigFolder(bool ofFolders)
{
    const QString folder = test::homePath(ofFolders ? "folders" : "files");
    if (QFileInfo::exists(folder))
        return folder;
    test::makeFolder(folder);
    const QStringList suffixes = {".docx", ".xlsx", ".pdf", ".jpg", ".txt"};
    for (int i = 0; i < EntryCount; ++i) {
        const QString path = folder + "/Report " + QString::number(i);
        // Suffixes go round by index, so entry 7 is "Report 7.pdf" (7 % 5 = 2). The temporary
        // QFile closes at the end of the statement and leaves an empty file.
        if (ofFolders)
            QDir().mkdir(path);
        else
            QFile(path + suffixes.at(i % suffixes.size())).open(QIODevice::WriteOnly);
    }
    return folder;
}

// Processor time of the calling thread alone: work on other threads and waiting in an event loop
// do not count. 2 s and 500,000,000 ns give 2500.
double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return double(time.tv_sec) * 1e3 + double(time.tv_nsec) / 1e6;
}

double peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux reports ru_maxrss in kilobytes, so 204,800 becomes 200.
    return double(usage.ru_maxrss) / 1024;
}

struct List
{
    List()
    {
        VeskFileListUtil::setOpenDirDialog(false);
        proxy.setSourceModel(&model);
    }

    void load(const QString &folder)
    {
        QEventLoop loop;
        // Connected before the load starts, so that the signal cannot be missed. With the loop as
        // receiver, the connection ends with this call and a later load() starts with a fresh one.
        QObject::connect(logic, &VeskContentModelLocalLogic::itemsAdded, &loop, &QEventLoop::quit);
        logic->loadDirectory(VeskFileListService::instance()->threadTaskPoster(), folder, false);
        loop.exec();
        // A long list is ordered on a worker; its rows are shown once the answer has come.
        while (proxy.isOrdering())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(proxy.rowCount());
    }

    // Declared before the model, which is given its address, so it is built first and destroyed
    // last.
    provider::VeskViewConfigProvider viewConfig;
    test::ListModel model{&viewConfig};
    VeskSortFilterProxyModel proxy;
    VeskContentModelLocalLogic *logic = new VeskContentModelLocalLogic(&model);
};

// The baseline for fillModel: one stat per entry, relative to the open directory, with no Qt in
// the loop. The folder is made before the timing starts.
void readAndStat(benchmark::State &state, bool ofFolders)
{
    const QByteArray folder = QFile::encodeName(bigFolder(ofFolders));
    for (auto _ : state) {
        DIR *handle = opendir(folder.constData());
        struct stat status;
        while (const dirent *entry = readdir(handle))
            fstatat(dirfd(handle), entry->d_name, &status, AT_SYMLINK_NOFOLLOW);
        closedir(handle);
    }
}

void fillModel(benchmark::State &state, bool ofFolders)
{
    const QString folder = bigFolder(ofFolders);
    double guiMilliseconds = 0;
    for (auto _ : state) {
        // Each pass starts from an empty model. Building the list counts towards the real time,
        // but not towards gui_ms, whose clock is read afterwards.
        auto list = std::make_unique<List>();
        const double before = threadMilliseconds();
        list->load(folder);
        guiMilliseconds += threadMilliseconds() - before;
        // Tearing down 100,000 rows is kept out of the measured time.
        state.PauseTiming();
        list.reset();
        state.ResumeTiming();
    }
    state.counters["gui_ms"] = guiMilliseconds / double(state.iterations());
    state.counters["peak_MB"] = peakMegabytes();
}

// Scrolls through them all, a screen at a time, in the largest icon mode.
void scrollThroughPhotos(benchmark::State &state)
{
    QImage photo(640, 640, QImage::Format_RGB32);
    photo.fill(Qt::darkCyan);
    photo.save(test::homePath("photo.jpg"));
    // Every name links to the same picture, so the image is stored once while the list still has
    // 10,000 entries to show.
    for (int i = 0; i < PhotoCount; ++i)
        test::makeLink(QString("photos/%1.jpg").arg(i), test::homePath("photo.jpg"));

    List list;
    list.viewConfig.setViewMode(provider::ExtraLargeIconsMode);
    for (auto _ : state) {
        list.load(test::homePath("photos"));
        // No step in the loop header: a screen is left only once all its thumbnails are there. The
        // last one starts at row 9,960, as 9,984 + 24 exceeds 10,000; that makes 416 screens, and
        // the final 16 rows are not asked for.
        for (int first = 0; first + TilesOnScreen <= PhotoCount;) {
            int shown = 0;
            // Asked again on each turn, for the whole screen; a null pixmap counts as not yet
            // shown.
            for (int row = first; row < first + TilesOnScreen; ++row)
                shown += !list.model.index(row).data(ThumbnailRole).value<QPixmap>().isNull();
            if (shown == TilesOnScreen)
                first += TilesOnScreen;
            else
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        }
    }
    state.counters["peak_MB"] = peakMegabytes();
}

void timing(benchmark::internal::Benchmark *benchmark)
{
    // Real time, since the main thread's processor time would miss what workers do while it waits.
    benchmark->Iterations(5)->UseRealTime()->Unit(benchmark::kMillisecond);
}

} // namespace

// First, since the peak of the memory only grows.
BENCHMARK(scrollThroughPhotos)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readAndStat, files, false)->Apply(timing);
BENCHMARK_CAPTURE(fillModel, files, false)->Apply(timing);
BENCHMARK_CAPTURE(readAndStat, folders, true)->Apply(timing);
BENCHMARK_CAPTURE(fillModel, folders, true)->Apply(timing);
