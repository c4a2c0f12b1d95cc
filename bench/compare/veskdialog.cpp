// Loads the plug-in and shows its dialog on a folder: compare_vesk FOLDER ROWS

#include "probe.h"

#include <brulite/vcoreapplication.h>
#include <brulite/veskinputboxbase.h>
#include <vyn/dirs.h>
#include <vyn/profile.h>

#include <QDir>
#include <QLibrary>

int main(int argc, char **argv)
{
    vyn::Profile::instance().open(QDir::home().filePath("profile"));
    const VCoreApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const Probe probe(arguments.value(2).toInt());

    // resolve() loads the library and gives null if it or the symbol is missing; the process then
    // ends without printing "shown".
    const auto create = reinterpret_cast<VeskInputBoxBase *(*)()>(
        QLibrary::resolve(vyn::dirs::frameworks() + "/libveskpicker.so", "CreateEskInputBoxProxy"));
    if (!create)
        return 1;

    DialogParams input = {{"BusinessFrom", "benchmark"},
                          {"InitialDir", arguments.value(1)},
                          {"AllowMultiSel", "true"},
                          {"Filters", "All files|*.*"}};
    DialogParams output;
    // Declared after both parameter maps, whose addresses init() takes, so the box is destroyed
    // before them.
    const std::unique_ptr<VeskInputBoxBase> box(create());
    box->init(nullptr, nullptr, &input, &output, false);
    // Probe ends the process with _Exit while this runs, so the return is reached only if the
    // dialog closes earlier.
    return box->showModal(nullptr, true, {}).size();
}
