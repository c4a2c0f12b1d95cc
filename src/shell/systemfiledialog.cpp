#include "systemfiledialog.h"

#include "common/dialogkeys.h"
#include "common/module.h"
#include "common/paths.h"
#include "common/veskdialogexproxy.h"
#include "navigation/locationrules.h"

#include <brulite/vsettings.h>
#include <platform/files.h>

#include <QFileDialog>
#include <QRegularExpression>

using namespace DialogKey;

namespace {

constexpr char FilterSeparator[] = ";;";

QString nameFilter(QString description, QString patterns)
{
    static const QRegularExpression semicolon(";\\s*");
    constexpr QChar FullWidthOpeningBracket(0xFF08);
    constexpr QChar FullWidthClosingBracket(0xFF09);

    patterns = patterns.trimmed().replace(semicolon, " ");
    description.replace(semicolon, " ")
        .replace(FullWidthOpeningBracket, '(')
        .replace(FullWidthClosingBracket, ')');
    return description.contains(patterns) ? description : description + '(' + patterns + ')';
}

// Where the window would have started: in the caller's folder or in that of the proposed name;
// else at home, never where an ordinary user may not write.
QString startFolder(const QString &initialDir, const QString &initialName)
{
    for (const QString &path : {initialDir, initialName}) {
        if (const QString folder = isAbsolutePath(path) ? existingFolderOf(path) : QString();
            !folder.isEmpty())
            return folder;
    }
    return QDir::homePath();
}

void setStart(QFileDialog &dialog, const QString &initialDir, const QString &initialName)
{
    dialog.setDirectory(startFolder(initialDir, initialName));
    const QFileInfo proposed(initialName);
    if (!(proposed.isAbsolute() && proposed.isDir()))
        dialog.selectFile(proposed.fileName());
}

void setMode(QFileDialog &dialog, const VeskDialogExProxy &options, bool isOpen, bool isOpenDir)
{
    if (isOpenDir) {
        dialog.setFileMode(QFileDialog::Directory);
    } else if (isOpen) {
        dialog.setFileMode(options.value(AllowMultiSel).toBool() ? QFileDialog::ExistingFiles
                                                                 : QFileDialog::ExistingFile);
    } else {
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
    }

    // After the file mode, which resets ShowDirsOnly.
    dialog.setOption(QFileDialog::ShowDirsOnly, isOpenDir);
    dialog.setOption(QFileDialog::DontConfirmOverwrite,
                     !options.value(IsConfirmOverwrite).toBool());
    dialog.setOption(QFileDialog::DontResolveSymlinks, !options.value(DereferenceLinks).toBool());
}

} // namespace

bool readForceShowSysFileDialog()
{
    VPluginsSettings settings(QSettings::UserScope);
    settings.beginGroup(ModuleName);
    return settings.value("forceShowSysFileDialog", false).toBool();
}

QString hostFiltersToNameFilters(const QString &filters, QString *selectedFilter, int index)
{
    const QStringList parts = filters.split('|');
    QStringList nameFilters;
    for (int i = 0; i < parts.size(); i += 2) {
        if (!parts[i].isEmpty())
            nameFilters.append(nameFilter(parts[i], parts.value(i + 1)));
    }
    *selectedFilter = nameFilters.value(qMax(index, 0), *selectedFilter);
    return nameFilters.join(FilterSeparator);
}

QStringList execSystemFileDialog(QWidget *parent, const VeskDialogExProxy &options, bool isOpen,
                                 bool isOpenDir, DialogParams &output)
{
    const auto text = [&](const char *key) { return options.value(key).toString(); };

    QString selectedFilter;
    const int typeIndex = qMax(options.value(DefaultFilterIndex).toInt(), 1) - 1;
    const QString filters = hostFiltersToNameFilters(text(Filters), &selectedFilter, typeIndex);

    QFileDialog dialog(parent, text(Title), {}, filters);
    dialog.selectNameFilter(selectedFilter);
    dialog.setDefaultSuffix(text(DefaultExt));
    setMode(dialog, options, isOpen, isOpenDir);
    setStart(dialog, text(InitialDir), text(InitialName));
    if (const QString caption = text(ConfirmButton); !caption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, caption);

    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList files = dialog.selectedFiles();
    if (files.isEmpty())
        return {};
    if (isOpen && !isOpenDir && options.value(DereferenceLinks).toBool())
        files = platform::withLinksFollowed(files); // Qt's dialog follows no link to a file

    if (isOpen) {
        output.insert(OpenFileNames, files.first());
        output.insert(LocalBase64FileNames, QString::fromLatin1(files.first().toUtf8().toBase64()));
    } else {
        const int chosenType = filters.split(FilterSeparator).indexOf(dialog.selectedNameFilter());
        output.insert(SaveFileName, files.first());
        output.insert(GetFileExtendSel, QString::number(chosenType + 1));
    }
    return files;
}
