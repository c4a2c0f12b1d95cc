// The longest that the whole dialog holds up the event loop, for what a user does in a folder of
// 100,000 files, or of as many as VESK_BENCH_FILES says.

#include "support/freezemeter.h"
#include "support/largefolder.h"
#include "support/testdialog.h"

#include "shell/veskfiledialog.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/models/vesksortfilterproxymodel.h"
#include "veskfilelist/veskfileview/views/veskfilelistview.h"
#include "veskfilelist/veskfileview/views/veskfilelistviewheader.h"
#include "widgets/veskcomboboxcompleter.h"

#include <QComboBox>
#include <QDir>

#include <ctime>

#include <benchmark/benchmark.h>

using test::Dialog;

namespace {

int fileCount()
{
    constexpr int DefaultFileCount = 100'000;
    bool ok = false;
    const int count = qEnvironmentVariableIntValue("VESK_BENCH_FILES", &ok);
    return ok && count > 0 ? count : DefaultFileCount;
}

using Step = void (*)(Dialog &);

VeskFileListView *viewOf(const Dialog &dialog)
{
    return static_cast<VeskFileListView *>(dialog.fileView());
}

bool isListing(const Dialog &dialog)
{
    return dialog.list()->listingState() == VeskContentWidget::ListingState::Loading;
}

// Until the rows are shown in their new order, which a worker may still be working out, and the
// suggestions for a typed name are all found.
bool isBusy(const Dialog &dialog)
{
    const auto *rows = static_cast<const VeskSortFilterProxyModel *>(dialog.list()->viewModel());
    const auto *suggestions =
        static_cast<const VeskComboBoxCompleter *>(dialog.nameBox()->completer());
    return isListing(dialog) || rows->isOrdering() || suggestions->isFinding();
}

void nothing(Dialog &) {}

void sort(Dialog &dialog)
{
    viewOf(dialog)->header()->setSortIndicator(0, Qt::DescendingOrder);
}

void changeType(Dialog &dialog)
{
    dialog.typeBox()->setFocus();
    dialog.press(Qt::Key_Down);
}

void showIcons(Dialog &dialog)
{
    dialog.list()->setViewMode(provider::LargeIconsMode);
}

void resize(Dialog &dialog)
{
    dialog.window()->resize(dialog.window()->size() + QSize(200, 100));
}

void selectAll(Dialog &dialog)
{
    dialog.fileView()->setFocus();
    dialog.press(Qt::Key_A, Qt::ControlModifier);
}

// Nearly every row, which no longer stands for the whole table.
void selectAllButOne(Dialog &dialog)
{
    selectAll(dialog);
    QAbstractItemView *view = dialog.fileView();
    const QModelIndex second = view->model()->index(1, 0);
    static_cast<void>(
        test::waitFor([&] { return view->indexAt(view->visualRect(second).center()) == second; }));
    dialog.clickRow(second.data(DisplayNameRole).toString(), Qt::ControlModifier);
}

void typeALetter(Dialog &dialog)
{
    dialog.nameBox()->setFocus();
    dialog.type("R");
}

// No name has it, so every name is looked at.
void typeALetterNoNameHas(Dialog &dialog)
{
    dialog.nameBox()->setFocus();
    dialog.type("Q");
}

void reload(Dialog &dialog)
{
    dialog.fileView()->setFocus();
    dialog.press(Qt::Key_F5);
}

// A name that the selection put into the box goes with its row, so the list must find out whether
// that row is still there.
void chooseAFile(Dialog &dialog)
{
    // A long list is laid out in steps, over some frames; until then a click may meet no row.
    QAbstractItemView *view = dialog.fileView();
    const QModelIndex first = view->model()->index(0, 0);
    static_cast<void>(
        test::waitFor([&] { return view->indexAt(view->visualRect(first).center()) == first; }));
    dialog.clickRow(first.data(DisplayNameRole).toString());
}

void deselectIt(Dialog &dialog)
{
    dialog.clickRow(dialog.name(), Qt::ControlModifier);
}

// The current row, through the editor, to a name that puts it last.
void renameToTheEnd(Dialog &dialog)
{
    static int renames = 0;
    const QString name = QString("zz%1").arg(++renames);
    QAbstractItemView *view = dialog.fileView();
    view->setFocus();
    dialog.press(Qt::Key_F2);
    dialog.type(name);
    dialog.press(Qt::Key_Return);
    static_cast<void>(test::waitFor([&] {
        const QAbstractItemModel &rows = *view->model();
        return rows.index(rows.rowCount() - 1, 0).data(DisplayNameRole).toString().startsWith(name);
    }));
}

// Its free name and its row are found among all the others, until its editor opens.
void makeAFolder(Dialog &dialog)
{
    dialog.clickButton("New Directory");
    static_cast<void>(test::waitFor([&] { return viewOf(dialog)->isRenaming(); }));
}

// More rows than go one by one, then nearly every row selected.
void deleteManyThenSelectAllButOne(Dialog &dialog)
{
    constexpr int Pages = 6;
    chooseAFile(dialog);
    dialog.fileView()->setFocus();
    for (int page = 0; page < Pages; ++page)
        dialog.press(Qt::Key_PageDown, Qt::ShiftModifier);
    const int rows = dialog.fileView()->model()->rowCount();
    dialog.answerNextBox("Yes");
    dialog.press(Qt::Key_Delete);
    static_cast<void>(test::waitFor([&] { return dialog.fileView()->model()->rowCount() < rows; }));
    selectAllButOne(dialog);
}

// A file of a small folder, whose name stays in the box on the way back to the large one.
void chooseAFileElsewhere(Dialog &dialog)
{
    const QString small = test::homePath("small");
    test::writeFile(small + "/Chosen.docx");
    dialog.submit(small);
    dialog.waitForListing();
    dialog.clickRow("Chosen.docx");
}

void goBack(Dialog &dialog)
{
    dialog.fileView()->setFocus();
    dialog.press(Qt::Key_Backspace);
}

QString largeFolderPath()
{
    return test::homePath("large");
}

void inLargeFolder(Dialog &dialog, const Dialog::Script &script)
{
    const QString folder = largeFolder(largeFolderPath(), fileCount());
    const DialogParams options = {{"AllowMultiSel", "true"},
                                  {"Filters", "All files|*.*|Documents|*.docx;*.pdf"}};
    dialog.open(Dialog::in(folder, options), script);
}

double longestFreeze(Dialog &dialog, Step step)
{
    return longestFreezeOf([&] { step(dialog); }, [&] { return isBusy(dialog); });
}

// The processor time that the GUI thread has spent so far, in milliseconds.
double guiThreadMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// What is timed is the action; `isPrepared` tells whether the step before it did its part.
void act(benchmark::State &state, Step prepare, Step action,
         const std::function<bool(Dialog &)> &isPrepared = {})
{
    double guiMs = 0;
    for ([[maybe_unused]] auto iteration : state) {
        Dialog dialog;
        inLargeFolder(dialog, [&] {
            dialog.list()->setViewMode(provider::DetailsMode);
            longestFreeze(dialog, prepare);
            if (isPrepared && !isPrepared(dialog))
                state.SkipWithError("The step before the action did not take");
            const double busyBefore = guiThreadMs();
            state.SetIterationTime(longestFreeze(dialog, action));
            guiMs += guiThreadMs() - busyBefore;
        });
    }
    // All that the GUI thread did from the action until nothing was busy, where the freeze is only
    // the longest part of it.
    state.counters["guiMs"] = benchmark::Counter(guiMs, benchmark::Counter::kAvgIterations);
}

// The same, once the selection has put a name into the box.
void actOnChosenName(benchmark::State &state, Step choose, Step action)
{
    act(state, std::move(choose), std::move(action),
        [](Dialog &dialog) { return !dialog.name().isEmpty(); });
}

// The folders that it makes go afterwards: a folder comes first in every later listing.
void newFolder(benchmark::State &state)
{
    act(state, nothing, makeAFolder);
    QDir large(largeFolderPath());
    for (const QString &made : large.entryList({"NewFolder*"}, QDir::Dirs))
        large.rmdir(made);
}

// All the time from the key to the return to the host.
void escapeWhileLoading(benchmark::State &state)
{
    for ([[maybe_unused]] auto iteration : state) {
        Dialog dialog;
        QElapsedTimer clock;
        inLargeFolder(dialog, [&] {
            reload(dialog);
            QTest::qWait(50);
            if (!isListing(dialog))
                state.SkipWithError("The folder was not loading");
            clock.start();
            dialog.press(Qt::Key_Escape);
        });
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

void timing(benchmark::internal::Benchmark *benchmark)
{
    benchmark->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(act, reload, nothing, reload)->Apply(timing);
BENCHMARK_CAPTURE(act, sort, nothing, sort)->Apply(timing);
BENCHMARK_CAPTURE(act, changeType, nothing, changeType)->Apply(timing);
BENCHMARK_CAPTURE(act, showIcons, nothing, showIcons)->Apply(timing);
BENCHMARK_CAPTURE(act, resize, nothing, resize)->Apply(timing);
BENCHMARK_CAPTURE(act, resizeIcons, showIcons, resize)->Apply(timing);
BENCHMARK_CAPTURE(act, selectAll, nothing, selectAll)->Apply(timing);
BENCHMARK_CAPTURE(act, reloadWithAllSelected, selectAll, reload)->Apply(timing);
BENCHMARK_CAPTURE(act, reloadWithAllButOneSelected, selectAllButOne, reload)->Apply(timing);
BENCHMARK_CAPTURE(act, reloadWithAllButOneSelectedAfterADelete, deleteManyThenSelectAllButOne,
                  reload)
    ->Apply(timing);
BENCHMARK_CAPTURE(act, sortWithAllButOneSelected, selectAllButOne, sort)->Apply(timing);
BENCHMARK_CAPTURE(act, changeTypeWithAllButOneSelected, selectAllButOne, changeType)->Apply(timing);
BENCHMARK_CAPTURE(act, renameWithAllButOneSelected, selectAllButOne, renameToTheEnd)->Apply(timing);
BENCHMARK(newFolder)->Apply(timing);
BENCHMARK_CAPTURE(act, typeALetter, nothing, typeALetter)->Apply(timing);
BENCHMARK_CAPTURE(act, typeALetterNoNameHas, nothing, typeALetterNoNameHas)->Apply(timing);
BENCHMARK_CAPTURE(actOnChosenName, deselectAChosenFile, chooseAFile, deselectIt)->Apply(timing);
BENCHMARK_CAPTURE(actOnChosenName, backWithAChosenName, chooseAFileElsewhere, goBack)
    ->Apply(timing);
BENCHMARK(escapeWhileLoading)->Apply(timing);
