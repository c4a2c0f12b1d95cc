// What the model and its proxy cost the GUI thread, for lists of 10,000 and 100,000 rows.

#include "support/listmodel.h"
#include "veskfilelist/fileinfoorder.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>
#include <malloc.h>

using namespace VeskFileListUtil;

namespace {

const QString OfficeFiles = "*.docx; *.xlsx; *.pptx; *.pdf; *.doc; *.xls; *.ppt; *.txt";

// Records as a listing makes them, in no order.
FileInfoList listing(int count)
{
    const QStringList stems = {"Report ", "IMG_", "invoice-2024-", "Übersicht ", "会议记录"};
    const QStringList suffixes = {".docx", ".xlsx", ".pdf", ".jpg", ".txt"};
    const QString folder = "/home/someone/Documents/Projects";
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QRandomGenerator random(1);
    RelativeTimeFormatter times;

    FileInfoList items;
    for (int i = 0; i < count; ++i) {
        FileInfo item;
        item.kind = i % 20 ? LocalFileKind : LocalFolderKind;
        item.fileName = stems[random.bounded(stems.size())] + QString::number(random.generate())
                        + suffixes[random.bounded(suffixes.size())];
        item.displayName = item.aliasName = item.fileName;
        item.baseName = completeBaseNameOf(item.fileName);
        item.path = folder;
        item.filePath = folder + '/' + item.fileName;
        item.icon = localFileIcon(item.fileName, false);
        item.size = random.generate();
        item.sizeText = formatFileSize(item.size);
        item.modifyTime = QDateTime::fromSecsSinceEpoch(now - random.bounded(100'000'000), Qt::UTC);
        item.accessTime = item.modifyTime;
        item.modifyTimeText = times.format(item.modifyTime);
        items.append(item);
    }
    return items;
}

FileInfoList preparedListing(int count)
{
    FileInfoList items = listing(count);
    sortByName(items);
    return items;
}

struct List
{
    explicit List(const FileInfoList &items = {})
    {
        proxy.setSourceModel(&model);
        proxy.setNameFilter(OfficeFiles);
        fill(items);
    }

    void fill(const FileInfoList &items)
    {
        model.appendItems(items, false);
        show();
    }
    // The proxy may put its work off until it is asked.
    void show() { benchmark::DoNotOptimize(proxy.rowCount()); }

    test::ListModel model;
    VeskSortFilterProxyModel proxy;
};

// Times the step alone, on a new list each time.
template <typename Step>
void measure(benchmark::State &state, const std::function<FileInfoList()> &content, Step step)
{
    for (auto _ : state) {
        List list(content());
        QElapsedTimer timer;
        timer.start();
        step(list);
        list.show();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

template <typename Step>
void measureOnFullList(benchmark::State &state, Step step)
{
    measure(
        state, [&] { return preparedListing(state.range()); }, step);
}

void buildOnWorker(benchmark::State &state)
{
    const auto heapInUse = [] { return mallinfo2().uordblks + mallinfo2().hblkhd; };
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        const size_t before = heapInUse();
        const FileInfoList items = preparedListing(state.range());
        state.counters["bytes/row"] = double(heapInUse() - before) / items.size();
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

void appendPrepared(benchmark::State &state)
{
    const FileInfoList items = preparedListing(state.range());
    measure(
        state, [] { return FileInfoList(); }, [&](List &list) { list.fill(items); });
}

void appendUnprepared(benchmark::State &state)
{
    const FileInfoList items = listing(state.range());
    measure(
        state, [] { return FileInfoList(); }, [&](List &list) { list.fill(items); });
}

void sortBy(benchmark::State &state, int role)
{
    measureOnFullList(state, [role](List &list) {
        list.proxy.setSortRole(role);
        list.proxy.sort(0, role == DisplayNameRole ? Qt::DescendingOrder : Qt::AscendingOrder);
    });
}

void changeFilter(benchmark::State &state)
{
    measureOnFullList(state, [](List &list) { list.proxy.setNameFilter("*.jpg; *.pdf; *.txt"); });
}

void changeThousandRows(benchmark::State &state)
{
    measureOnFullList(state, [](List &list) {
        for (int row = 0; row < 1000; ++row)
            list.model.setHoverState(list.model.index(row), 1);
    });
}

void removeShownRows(benchmark::State &state)
{
    measureOnFullList(state, [](List &list) { list.proxy.removeRows(0, list.proxy.rowCount()); });
}

void clear(benchmark::State &state)
{
    measureOnFullList(state, [](List &list) { list.model.clearItems(); });
}

void sizes(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(10'000)->Arg(100'000)->Iterations(5)->UseManualTime();
    benchmark->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(buildOnWorker)->Apply(sizes);
BENCHMARK(appendPrepared)->Apply(sizes);
BENCHMARK(appendUnprepared)->Apply(sizes);
BENCHMARK_CAPTURE(sortBy, name, DisplayNameRole)->Apply(sizes);
BENCHMARK_CAPTURE(sortBy, size, SizeRole)->Apply(sizes);
BENCHMARK_CAPTURE(sortBy, time, ModifyTimeRole)->Apply(sizes);
BENCHMARK_CAPTURE(sortBy, path, PathRole)->Apply(sizes);
BENCHMARK(changeFilter)->Apply(sizes);
BENCHMARK(changeThousandRows)->Apply(sizes);
BENCHMARK(removeShownRows)->Apply(sizes);
BENCHMARK(clear)->Apply(sizes);
