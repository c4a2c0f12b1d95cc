// What the file list costs the GUI thread in each view mode, painting included. Hovering, scrolling
// and changing a row must not depend on the number of rows.

#include "support/filelistrig.h"
#include "support/testing.h"
#include "veskfilelist/util/fileicons.h"
#include "veskfilelist/veskfileview/menus/veskfilemenu.h"

#include <QRandomGenerator>
#include <QScrollBar>

#include <benchmark/benchmark.h>

namespace {

const QStringList LatinAndCjkStems = {"Report ", "IMG_", "invoice-2024-", "Übersicht ", "会议记录"};
// Scripts whose shapes take more than two characters, which the widths' table measures whole.
const QStringList OtherScriptStems = {"تقرير المبيعات ", "वार्षिक रिपोर्ट ", "รายงานการประชุม "};

FileInfoList listing(int count, const QStringList &stems = LatinAndCjkStems)
{
    const QStringList suffixes = {".docx", ".xlsx", ".pdf", ".jpg", ".txt"};
    QRandomGenerator random(1);
    FileInfoList items;
    for (int i = 0; i < count; ++i) {
        FileInfo item = test::item(stems[i % stems.size()] + QString::number(random.generate())
                                   + suffixes[random.bounded(suffixes.size())]);
        item.icon = VeskFileListUtil::localFileIcon(item.filePath(), false);
        item.modifyTime = QDateTime::fromSecsSinceEpoch(random.bounded(1 << 30), Qt::UTC);
        items.append(item);
    }
    return items;
}

// Times the step and all that it leaves for the event loop. It alternates between two states.
void measure(benchmark::State &state, void (*step)(test::FileListRig &, bool))
{
    test::FileListRig rig(listing(int(state.range(1))), int(state.range(0)));
    QApplication::processEvents();
    bool odd = false;
    for ([[maybe_unused]] auto iteration : state) {
        step(rig, odd = !odd);
        QApplication::processEvents();
        QApplication::processEvents();
    }
}

// The switch into tiles whose names are in those scripts, each of which is then measured anew: the
// line counts that the tiles keep are forgotten between the switches.
void switchToOtherScriptTiles(benchmark::State &state)
{
    test::FileListRig rig(listing(int(state.range(0)), OtherScriptStems), provider::DetailsMode);
    QApplication::processEvents();
    for ([[maybe_unused]] auto iteration : state) {
        rig.setMode(provider::CoverMode);
        QApplication::processEvents();
        state.PauseTiming();
        rig.setMode(provider::DetailsMode);
        QApplication::processEvents();
        for (const FileInfo &item : rig.model.items())
            item.nameLinesMeasure = 0;
        state.ResumeTiming();
    }
}

void hover(test::FileListRig &rig, bool odd)
{
    const bool rows = rig.view->viewMode() == QListView::ListMode;
    rig.hover(rows ? rig.buttons(odd).more.center() : rig.rect(odd).center());
}

void scroll(test::FileListRig &rig, bool odd)
{
    QScrollBar *bar = rig.view->verticalScrollBar();
    bar->setValue(bar->maximum() / 2 + (odd ? 40 : 0));
}

void changeRow(test::FileListRig &rig, bool odd)
{
    rig.model.setData(rig.source(1), int(odd), ProgressRole);
    rig.model.notifyItemChanged(rig.source(1));
}

void resize(test::FileListRig &rig, bool odd)
{
    rig.window.resize(odd ? 1100 : 760, 400);
}

void selectAll(test::FileListRig &rig, bool odd)
{
    odd ? rig.view->selectAll() : rig.view->clearSelection();
}

void selectToEnd(test::FileListRig &rig, bool odd)
{
    QTest::keyClick(rig.view, odd ? Qt::Key_Home : Qt::Key_End,
                    odd ? Qt::NoModifier : Qt::ShiftModifier);
}

void layOut(test::FileListRig &rig, bool)
{
    rig.view->scheduleLayout();
}

void switchMode(test::FileListRig &rig, bool odd)
{
    rig.setMode(odd ? provider::LargeIconsMode : provider::CoverMode);
}

// Every row is a file that exists, so that none of them spares the others their test.
void menuForAllRows(benchmark::State &state)
{
    FileInfoList items = listing(int(state.range(0)));
    const QString existing = test::writeFile("file");
    for (FileInfo &item : items)
        item.setFilePath(existing);
    const test::ListModel model(items);
    QModelIndexList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows.append(model.index(row));

    VeskFileListUtil::setFileDialogType(VeskFileListUtil::OpenDialog);
    VeskFileMenu menu;
    for ([[maybe_unused]] auto iteration : state) {
        menu.setIndexes(rows, rows.first());
        menu.popupAt({});
        menu.hide();
        QApplication::processEvents();
    }
}

void inEveryMode(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"mode", "rows"})
        ->ArgsProduct({{provider::DetailsMode, provider::CoverMode, provider::LargeIconsMode,
                        provider::ExtraLargeIconsMode},
                       {1'000, 100'000}})
        ->MinTime(0.1)
        ->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK_CAPTURE(measure, hover, hover)->Apply(inEveryMode);
BENCHMARK_CAPTURE(measure, scroll, scroll)->Apply(inEveryMode);
BENCHMARK_CAPTURE(measure, changeRow, changeRow)->Apply(inEveryMode);
BENCHMARK_CAPTURE(measure, resize, resize)->Apply(inEveryMode);
BENCHMARK_CAPTURE(measure, selectAll, selectAll)->Apply(inEveryMode);
BENCHMARK_CAPTURE(measure, selectToEnd, selectToEnd)->Apply(inEveryMode);
BENCHMARK_CAPTURE(measure, layOut, layOut)->Apply(inEveryMode);
BENCHMARK_CAPTURE(measure, switchMode, switchMode)
    ->Args({provider::DetailsMode, 100'000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(switchToOtherScriptTiles)->Arg(100'000)->Unit(benchmark::kMillisecond);
BENCHMARK(menuForAllRows)->Arg(100'000)->Unit(benchmark::kMillisecond);
