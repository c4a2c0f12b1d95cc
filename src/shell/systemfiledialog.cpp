#include "systemfiledialog.h"

#include "common/dialogkeys.h"
#include "common/paths.h"
#include "common/pickersettings.h"
#include "common/veskdialogexproxy.h"
#include "filenameerror.h"
#include "navigation/locationrules.h"
#include "rules/savenames.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/veskfileview/tasks/diskquestion.h"
#include "widgets/veskmessagedlg.h"

#include <platform/files.h>

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QRegularExpression>

#include <utility>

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

// Where the dialog starts, and whether the proposed name is to be selected there.
struct StartFacts
{
    QString folder;
    bool selectsName = true;
};

// Of each file picked, in the sorted order, its kind and whether its name is taken; and what was
// picked in the user's order, links followed where they are to be.
struct ChosenFacts
{
    struct File
    {
        platform::FileKind kind = platform::FileKind::Missing;
        bool isNameTaken = false;
    };
    QVector<File> files;
    QStringList chosen;
};

} // namespace

// They travel from the question's worker to the GUI thread.
Q_DECLARE_METATYPE(StartFacts)
Q_DECLARE_METATYPE(ChosenFacts)

namespace {

// As the disk has it now. Blocks; any thread.
StartFacts lookAtStart(const QString &initialDir, const QString &initialName)
{
    const QFileInfo proposed(initialName);
    return {startFolder(initialDir, initialName), !(proposed.isAbsolute() && proposed.isDir())};
}

// As the disk has it now. Blocks; any thread.
ChosenFacts lookAtChosen(const QStringList &files, const QStringList &chosen, bool followsLinks)
{
    ChosenFacts facts;
    for (const QString &file : files)
        facts.files.append({platform::fileKind(file), platform::isNameTaken(file)});
    facts.chosen = followsLinks ? platform::withLinksFollowed(chosen) : chosen;
    return facts;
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

// Qt's dialog reads its folders itself. Where it starts and what it is about to hand back are
// looked at on a worker, with the window's own patience, as every other pick is, while the dialog
// stays open and shows that it waits: an open takes no FIFO, socket or device, a save only a file
// that a document can be written to. Qt's own checks follow. A look that does not answer in time is
// given up on, and the user told so: the dialog then starts at home, or stays open.
//
// It is always Qt's own dialog, never one that a platform theme offers in its place: that one has
// closed by the time accept() is called, so a pick refused there would leave a modal dialog that
// nobody sees, and the user's way on would be gone.
class CheckedFileDialog final : public QFileDialog
{
public:
    CheckedFileDialog(QWidget *parent, const QString &caption, const QString &filter)
        : QFileDialog(parent, caption, QDir::homePath(), filter)
        , m_question(new DiskQuestion(this))
    {
        setOption(DontUseNativeDialog);
        connect(m_question, &DiskQuestion::busyChanged, this, [this](bool busy) {
            if (busy)
                setCursor(Qt::BusyCursor);
            else
                unsetCursor();
        });
    }

    // Links to files are followed in what is handed back.
    void setFollowsLinks(bool follows) { m_followsLinks = follows; }

    // Where the module's window would have started, once the disk has said so; meanwhile, and
    // where it does not answer, at home. Unless the user has gone elsewhere or typed a name since.
    void startAt(const QString &initialDir, const QString &initialName)
    {
        const QString name = QFileInfo(initialName).fileName();
        const auto start = [this, name, shown = directory().absolutePath()](const QString &folder,
                                                                            bool selectsName) {
            m_isStarting = false;
            if (directory().absolutePath() != shown || !typedName().isEmpty())
                return;
            setDirectory(folder);
            if (selectsName)
                selectFile(name);
            // Which leaves the name box alone while it has the focus.
            if (selectsName && typedName().isEmpty())
                nameEdit()->setText(name);
        };
        m_isStarting = m_question->ask<StartFacts>(
            [initialDir, initialName](const platform::CancelTest &) {
                return lookAtStart(initialDir, initialName);
            },
            [start](const StartFacts &facts) { start(facts.folder, facts.selectsName); },
            [start] { start(QDir::homePath(), true); });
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
        // Whoever picks before the start has been looked at has no need of it.
        if (std::exchange(m_isStarting, false))
            m_question->cancel();
        const bool isSave = acceptMode() == QFileDialog::AcceptSave;
        m_question->ask<ChosenFacts>(
            [files, chosen, follows = m_followsLinks](const platform::CancelTest &) {
                return lookAtChosen(files, chosen, follows);
            },
            [this, files, isSave](const ChosenFacts &facts) {
                if (isRefused(files, facts.files, isSave))
                    return;
                m_passed = files;
                m_chosen = facts.chosen;
                accept();
            });
    }

private:
    // Tells the user why, when it is.
    bool isRefused(const QStringList &files, const QVector<ChosenFacts::File> &facts, bool isSave)
    {
        for (int i = 0; i < files.size(); ++i) {
            const platform::FileKind kind = facts.value(i).kind;
            const QString name = VeskFileListUtil::fileNameOf(files[i]);
            if (!isSave && kind == platform::FileKind::Special) {
                showFileNameError(this, unreadableFileMessage(), name);
                return true;
            }
            // A folder is entered by Qt's dialog.
            if (!isSave || kind == platform::FileKind::Folder)
                continue;
            switch (writeTargetOf(kind, facts.value(i).isNameTaken)) {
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

    QLineEdit *nameEdit() const { return findChild<QLineEdit *>("fileNameEdit"); }
    QString typedName() const { return nameEdit()->text(); }

    DiskQuestion *const m_question;
    bool m_isStarting = false; // the question out is where the dialog starts
    bool m_followsLinks = false;
    QStringList m_passed; // sorted
    QStringList m_chosen; // in the user's order, links followed where they are to be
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
    // Qt's dialog follows no link to a file.
    dialog.setFollowsLinks(isOpen && !isOpenDir && options.value(DereferenceLinks).toBool());
    dialog.startAt(text(InitialDir), text(InitialName));
    if (const QString caption = text(ConfirmButton); !caption.isEmpty())
        dialog.setLabelText(QFileDialog::Accept, caption);

    if (dialog.exec() != QDialog::Accepted)
        return {};
    const QStringList files = dialog.chosenFiles();
    if (files.isEmpty())
        return {};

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
