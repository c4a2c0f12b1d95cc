/*
 * Times a single key press in an editable combo box, up to the handling of the events it leaves
 * pending, against a completer with as many names as the benchmark's argument.
 */
#include "widgets/veskcombobox.h"
#include "widgets/veskcomboboxcompleter.h"

#include <QApplication>
#include <QStringListModel>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// The worst key: the first, which no cached answer narrows and every suggestion matches.
void typeFirstLetter(benchmark::State &state)
{
    QStringList names;
    for (int i = 0; i < state.range(0); ++i)
        names << QString("Quarterly report %1.docx").arg(i);

    VeskComboBox combo;
    combo.setEditable(true);
    auto *completer = new VeskComboBoxCompleter(&combo);
    combo.setCompleter(completer);
    combo.show();
    if (!QTest::qWaitForWindowActive(&combo))
        state.SkipWithError("The combo box did not get the focus");

    for (auto _ : state) {
        // Undoes the previous pass outside the timing; with its text left in place, the next key
        // would make "rr" instead of a first letter.
        state.PauseTiming();
        completer->popup()->hide();
        combo.clearEditText();
        // The cast is unchecked, so names() must really be a QStringListModel.
        static_cast<QStringListModel *>(completer->names())->setStringList(names);
        state.ResumeTiming();

        QTest::keyClick(&combo, 'r');
        QApplication::processEvents();
    }
}

BENCHMARK(typeFirstLetter)->Arg(100'000)->Unit(benchmark::kMillisecond);

} // namespace
