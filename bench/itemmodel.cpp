// What the model and its proxy cost the GUI thread, for lists of 10,000 and 100,000 rows (and a
// million, where a look-up is to cost what it costs in a short list).

#include "support/listmodel.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/tasks/localrowbuilder.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringBuilder>

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <random>

using namespace VeskFileListUtil;

namespace {

const QString OfficeFiles = "*.docx; *.xlsx; *.pptx; *.pdf; *.doc; *.xls; *.ppt; *.txt";
const QString Folder = "/home/someone/Documents/Projects";

QStringList mixedNames(int count)
{
    const QStringList stems = {"Report ", "IMG_", "invoice-2024-", "Übersicht ", "会议记录"};
    const QStringList suffixes = {".docx", ".xlsx", ".pdf", ".jpg", ".txt"};
    QRandomGenerator random(1);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        names.append(stems[random.bounded(stems.size())] % QString::number(random.generate())
                     % suffixes[random.bounded(suffixes.size())]);
    }
    return names;
}

// Entries as the listing of one folder gives them.
LocalEntryInfoList entries(int count)
{
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    QRandomGenerator random(1);
    LocalEntryInfoList entries;
    entries.reserve(size_t(count));
    for (const QString &name : mixedNames(count)) {
        LocalEntryInfo entry;
        entry.name = name;
        entry.isFolder = !random.bounded(20);
        entry.size = entry.isFolder ? 0 : qint64(random.generate());
        entry.lastModified = now - random.bounded(100'000'000);
        entry.lastRead = entry.lastModified;
        entries.push_back(std::move(entry));
    }
    return entries;
}

// The rows as a listing makes them, ranked and sorted by name on the builder's workers.
FileInfoList preparedListing(int count)
{
    LocalRowBuilder builder(false, Folder);
    return builder.build(Folder, entries(count));
}

// The same rows, in no order and without their ranks, as another source might give them.
FileInfoList listing(int count)
{
    FileInfoList items = preparedListing(count);
    std::shuffle(items.begin(), items.end(), std::mt19937(1));
    for (FileInfo &item : items)
        item.nameRank = {};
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
    // A long list is ordered on a worker; its rows are shown once the answer has come.
    void show()
    {
        while (proxy.isOrdering())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        benchmark::DoNotOptimize(proxy.rowCount());
    }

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

// The rows of ten edits made during a listing, found as a listing that ends finds them: in a list
// installed by the proxy, which follows its paths, and in one that came by a reset, which does not
// and is searched row by row.
void findTenEditedRows(benchmark::State &state, bool installed)
{
    const FileInfoList items = preparedListing(state.range());
    List list;
    if (installed) {
        bool done = false;
        list.model.replaceItems(items, [&] { done = true; });
        while (!done)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    } else {
        list.fill(items);
    }
    QStringList paths;
    for (int edit = 0; edit < 10; ++edit)
        paths.append(items.at(items.size() / 10 * edit + 7).filePath());
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &path : std::as_const(paths))
            benchmark::DoNotOptimize(list.model.rowsOfPath(path));
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
}

// Ten names looked for as the first free name and the row to select again look for them: by the
// lookup of a list that the proxy installed, and by the pass over the rows that it replaces.
void findTenNames(benchmark::State &state, bool byLookup)
{
    const FileInfoList items = preparedListing(state.range());
    List list;
    bool done = false;
    list.model.replaceItems(items, [&] { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QStringList names;
    for (int name = 0; name < 10; ++name)
        names.append(items.at(items.size() / 10 * name + 7).displayName + "(1)");
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        for (const QString &name : std::as_const(names)) {
            benchmark::DoNotOptimize(byLookup
                                         ? list.model.showsDisplayName(name)
                                         : list.model.containsRoleValue(DisplayNameRole, name));
        }
        state.SetIterationTime(double(timer.nsecsElapsed()) / 1e9);
    }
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
BENCHMARK_CAPTURE(findTenEditedRows, byLookup, true)->Apply(sizes)->Arg(1'000'000);
BENCHMARK_CAPTURE(findTenEditedRows, byPass, false)->Apply(sizes)->Arg(1'000'000);
BENCHMARK_CAPTURE(findTenNames, byLookup, true)->Apply(sizes)->Arg(1'000'000);
BENCHMARK_CAPTURE(findTenNames, byPass, false)->Apply(sizes)->Arg(1'000'000);
