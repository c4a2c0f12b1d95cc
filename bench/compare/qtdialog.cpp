// Shows Qt's own dialog on a folder: compare_qt FOLDER ROWS

#include "probe.h"

#include <QFileDialog>

int main(int argc, char **argv)
{
    const QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    const Probe probe(arguments.value(2).toInt());

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    dialog.setDirectory(arguments.value(1));
    dialog.resize(960, 600);
    return dialog.exec();
}
