// The longest that the content pane holds up the event loop, for what a user does in a large
// folder. Each figure includes the layout and the painting that follow.

#include "support/freezemeter.h"
#include "support/largefolder.h"
#include "support/panerig.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"
#include "widgets/vesktoastmanager.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

using test::PaneRig;

namespace {

// The path depends on the count alone, so benchmarks of the same size name the same folder.
QString folderWith(int count)
{
    return largeFolder(test::homePath(QString::number(count)), count);
}

// The result is in seconds. The second function is true while the view loads or a modal widget is
// open, so that neither state passes for the end of the action.
double longestFreeze(PaneRig &rig, const std::function<void()> &action)
{
    return longestFreezeOf(
        action, [&] { return rig.view->isLoading() || QApplication::activeModalWidget(); });
}

using Step = void (*)(PaneRig &);

void nothing(PaneRig &) {}

void selectAll(PaneRig &rig)
{
    QTest::keyClick(rig.view, Qt::Key_A, Qt::ControlModifier);
}

// Row 1 is taken out again, so of 100,000 rows, 0 and 2 to 99,999 stay selected: two ranges
// instead of one.
void selectAllButOne(PaneRig &rig)
{
    selectAll(rig);
    rig.view->selectIndex(rig.pane.viewModel()->index(1, 0), QItemSelectionModel::Deselect);
}

void sortBySize(PaneRig &rig)
{
    VeskFileListViewHeader *header = rig.view->header();
    // The section is found by its role, so the order of the columns does not matter; without a
    // size section nothing is sorted.
    for (int section = 0; section < header->count(); ++section) {
        if (header->sectionRole(section) == SizeRole)
            header->setSortIndicator(section, Qt::DescendingOrder);
    }
}

void sortBackwards(PaneRig &rig)
{
    rig.view->header()->setSortIndicator(0, Qt::DescendingOrder);
}

void changeType(PaneRig &rig)
{
    rig.pane.onShowFilesByNormalFilter("*.docx;*.pdf");
}

void showIcons(PaneRig &rig)
{
    rig.pane.setViewMode(provider::LargeIconsMode);
}

void openMenu(PaneRig &rig)
{
    // The position is in viewport coordinates, as the event goes to the viewport. Row 0 is among
    // the rows that selectAll() picks.
    const QPoint pos = rig.view->visualRect(rig.pane.viewModel()->index(0, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, pos);
    QApplication::sendEvent(rig.view->viewport(), &event);
}

void leave(PaneRig &rig)
{
    rig.pane.requestLocationFiles(test::makeFolder("empty"));
}

void load(benchmark::State &state)
{
    const QString folder = folderWith(int(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        PaneRig rig;
        state.SetIterationTime(longestFreeze(rig, [&] { rig.pane.requestLocationFiles(folder); }));
    }
}

// Loading, preparing and acting each go through longestFreeze(), so that one settles before the
// next begins. Only the last result is recorded, which keeps the cost of a selection made in
// prepare out of a sort's figure.
void act(benchmark::State &state, Step prepare, Step action)
{
    const QString folder = folderWith(int(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        PaneRig rig;
        longestFreeze(rig, [&] { rig.pane.requestLocationFiles(folder); });
        longestFreeze(rig, [&] { prepare(rig); });
        state.SetIterationTime(longestFreeze(rig, [&] { action(rig); }));
    }
}

// All the time from Ctrl+A to the empty list. The worker is given paths that have gone, so that the
// files serve again.
void selectAllAndDelete(benchmark::State &state)
{
    const QString folder = folderWith(int(state.range(0)));
    for ([[maybe_unused]] auto iteration : state) {
        PaneRig rig;
        longestFreeze(rig, [&] { rig.pane.requestLocationFiles(folder); });
        // Done once the rows are loaded: the list still holds the old paths, which now lead
        // nowhere.
        QDir().rename(folder, folder + ".aside");

        QElapsedTimer clock;
        clock.start();
        // Counters carry no unit, so seconds become milliseconds here: 0.012 is shown as 12.
        state.counters["freeze_ms"] =
            1000 * longestFreeze(rig, [&] {
                selectAll(rig);
                QTest::keyClick(rig.view, Qt::Key_Delete);
                state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
            });
        // There is no break after the error, because the folder must get its name back below
        // before it can be loaded again.
        if (rig.pane.viewModel()->rowCount() > 0)
            state.SkipWithError("Rows were left");

        (void)test::waitFor([] { return VeskToastManager::instance()->currentToast(); });
        // Released so that the next iteration waits for its own toast, not this one.
        VeskToastManager::release();
        QDir().rename(folder + ".aside", folder);
    }
}

// UseManualTime() reports what SetIterationTime() was given, so a benchmark set up here must call
// it in every iteration.
void large(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Arg(100'000)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(load)->Apply(large);
BENCHMARK_CAPTURE(act, sort, nothing, sortBackwards)->Apply(large);
BENCHMARK_CAPTURE(act, changeType, nothing, changeType)->Apply(large);
BENCHMARK_CAPTURE(act, showIcons, nothing, showIcons)->Apply(large);
BENCHMARK_CAPTURE(act, selectAll, nothing, selectAll)->Apply(large);
BENCHMARK_CAPTURE(act, sortAllSelected, selectAll, sortBackwards)->Apply(large);
BENCHMARK_CAPTURE(act, sortBySize, nothing, sortBySize)->Apply(large);
BENCHMARK_CAPTURE(act, sortMostSelected, selectAllButOne, sortBackwards)->Apply(large);
BENCHMARK_CAPTURE(act, changeTypeAllSelected, selectAll, changeType)->Apply(large);
BENCHMARK_CAPTURE(act, menuAllSelected, selectAll, openMenu)->Apply(large);
BENCHMARK_CAPTURE(act, leaveAllSelected, selectAll, leave)->Apply(large);
// Apply() adds 100,000 to these two sizes, so this runs with 1,000, 10,000 and 100,000 files.
BENCHMARK(selectAllAndDelete)->Arg(1000)->Arg(10'000)->Apply(large);
