#include "systemfiledialog.h"

#include "common/dialogkeys.h"
#include "common/paths.h"
#include "common/pickersettings.h"
#include "common/veskdialogexproxy.h"
#include "filenameerror.h"
#include "navigation/locationrules.h"
#include "rules/savenames.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/veskfilelistservice.h"
#include "veskfilelist/veskfileview/tasks/localquerytask.h"
#include "widgets/veskmessagedlg.h"

#include <platform/files.h>

#include <QFileDialog>
#include <QPointer>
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

// Qt's dialog reads its folders itself. What it is about to hand back is looked at on a worker, as
// every other pick is, while the dialog stays open: an open takes no FIFO, socket or device, a save
// only a file that a document can be written to. Qt's own checks follow.
//
// It is always Qt's own dialog, never one that a platform theme offers in its place: that one has
// closed by the time accept() is called, so a pick refused there would leave a modal dialog that
// nobody sees, and the user's way on would be gone.
class CheckedFileDialog final : public QFileDialog
{
public:
    CheckedFileDialog(QWidget *parent, const QString &caption, const QString &filter)
        : QFileDialog(parent, caption, {}, filter)
    {
        setOption(DontUseNativeDialog);
    }

    // What was accepted, in the order in which the user chose it.
    QStringList chosenFiles() const { return m_chosen.isEmpty() ? selectedFiles() : m_chosen; }

    void accept() override
    {
        // Qt's dialog may order them anew once it has selected what was typed.
        const QStringList chosen = selectedFiles();
        QStringList files = chosen;
        files.sort();
        if (files == m_passed) {
            QFileDialog::accept();
            return;
        }
        if (m_check)
            return;
        const bool isSave = acceptMode() == QFileDialog::AcceptSave;
        const auto look = [files] {
            QVariantList kinds;
            for (const QString &file : files)
                kinds.append(QVariant(
                    QVariantList{int(platform::fileKind(file)), platform::isNameTaken(file)}));
            return QVariant(kinds);
        };
        m_check = new LocalQueryTask(VeskFileListService::instance()->threadTaskPoster(), look);
        connect(m_check, &LocalQueryTask::sig_answered, this,
                [this, chosen, files, isSave](const QVariant &kinds) {
                    m_check.clear();
                    unsetCursor();
                    if (isRefused(files, kinds.toList(), isSave))
                        return;
                    m_passed = files;
                    m_chosen = chosen;
                    accept();
                });
        setCursor(Qt::BusyCursor);
        m_check->execute();
    }

private:
    // Tells the user why, when it is.
    bool isRefused(const QStringList &files, const QVariantList &kinds, bool isSave)
    {
        for (int i = 0; i < files.size(); ++i) {
            const QVariantList facts = kinds.value(i).toList();
            const auto kind = platform::FileKind(facts.value(0).toInt());
            const QString name = VeskFileListUtil::fileNameOf(files[i]);
            if (!isSave && kind == platform::FileKind::Special) {
                showFileNameError(this, unreadableFileMessage(), name);
                return true;
            }
            // A folder is entered by Qt's dialog.
            if (!isSave || kind == platform::FileKind::Folder)
                continue;
            switch (writeTargetOf(kind, facts.value(1).toBool())) {
            case WriteTarget::Writable:
                continue;
            case WriteTarget::DanglingLink: {
                VeskMessageDlg box(QMessageBox::NoIcon, {}, missingTargetMessage(), this);
                box.addButton(QMessageBox::Ok, true);
                box.exec();
                return true;
            }
            case WriteTarget::NoFile:
                showFileNameError(this, unwritableFileMessage(), name);
                return true;
            }
        }
        return false;
    }

    QPointer<LocalQueryTask> m_check;
    QStringList m_passed; // sorted
    QStringList m_chosen; // in the user's order
};

} // namespace

bool readForceShowSysFileDialog()
{
    return pluginSetting("forceShowSysFileDialog", false).toBool();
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

    CheckedFileDialog dialog(parent, text(Title), filters);
    dialog.selectNameFilter(selectedFilter);
    dialog.setDefaultSuffix(text(DefaultExt));
    setMode(dialog, options, isOpen, isOpenDir);
    setStart(dialog, text(InitialDir), text(InitialName));
    if (const QString caption = text(ConfirmButton); !caption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, caption);

    if (dialog.exec() != QDialog::Accepted)
        return {};
    QStringList files = dialog.chosenFiles();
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
