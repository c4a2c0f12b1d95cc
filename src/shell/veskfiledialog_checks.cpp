// The checks before a save, and the window's message boxes. A check that fails has told the user.

#include "veskfiledialog.h"
#include "widgets/dpiscaling.h"

#include "common/dialogkeys.h"
#include "common/paths.h"
#include "filenameerror.h"
#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/veskfileview/tasks/localpathfacts.h"
#include "widgets/plaintext.h"
#include "widgets/veskmessagedlg.h"
#include "widgets/vesktoastmanager.h"

#include <platform/files.h>

#include <QFontMetricsF>
#include <QScopedValueRollback>

using namespace DialogKey;
using namespace VeskFileListUtil;

namespace {

// Builds the modal message boxes and toasts of the window, and the checks that decide whether a
// save may go on. A check gets facts that were gathered beforehand, returns true to go on, and
// otherwise shows its message before it returns false, so a caller just stops. Names and paths of
// the user reach a box as marked text through markedArg, many of them shortened first by elided,
// which needs the box to exist as it measures with that box's font. The boxes run their own event
// loop, so other code of the window can run while one is open.
constexpr int WideBoxWidth = 454;

// How wide the user's own text may be in a message.
constexpr int PathWidth = 680;
// Wider than the box of 454, as this text goes in as wrapped content and may run over several
// lines.
constexpr int TakenNamesWidth = 720;
// Kept short because showFileNameError sets its content without the fixed wide width and without
// wrapping.
constexpr int InvalidNameWidth = 140;

// The user's names and paths, as they are drawn.
MarkedText elided(const VeskMessageDlg &box, const QString &text, Qt::TextElideMode mode, int width)
{
    // The width constants are unscaled, so they are scaled here, once. A caller that passes a
    // scaled width would have it scaled twice.
    return markedName(text).elided(QFontMetrics(box.contentFont()), mode, dpiScaledInt(width));
}

void setWideContent(VeskMessageDlg &box, const QString &title, const MarkedText &content)
{
    // The width is fixed before the content is set, so that the wrapped text is laid out for a
    // known width.
    box.setFixedWidth(dpiScaledInt(WideBoxWidth));
    box.setTitle(title);
    box.setWrappedContent(content);
}

void execWithOk(VeskMessageDlg &box)
{
    box.addButton(QMessageBox::Ok, true);
    box.exec();
}

// For texts that hold no name or path of the user. Those go through markedArg instead.
void showMessage(QWidget *parent, const QString &title, const QString &content,
                 QMessageBox::Icon icon = QMessageBox::NoIcon)
{
    VeskMessageDlg box(icon, title, content, parent);
    execWithOk(box);
}

} // namespace

// The content says why, with a place for the name.
void showFileNameError(QWidget *parent, const QString &content, const QString &fileName)
{
    VeskMessageDlg box(parent);
    box.setTitle(VeskFileDialog::tr("File name error"));
    // Cutting at the right keeps the start of the name, by which the user knows it.
    box.setContent(markedArg(content, elided(box, fileName, Qt::ElideRight, InvalidNameWidth)));
    execWithOk(box);
}

// The %1 stays in the returned text; showFileNameError puts the elided name there.
QString unreadableFileMessage()
{
    return VeskFileDialog::tr(
        "\"%1\" is no file that a document can be opened from, Please modify it and retry.");
}

QString unwritableFileMessage()
{
    return VeskFileDialog::tr(
        "\"%1\" is no file that a document can be saved in, Please modify it and retry.");
}

QString missingTargetMessage()
{
    return VeskFileDialog::tr("Target path is not exist");
}

bool VeskFileDialog::_checkFileNameValid(const QString &fileName)
{
    // An empty name fails as well and gets the same message, with nothing between the quotes.
    if (!fileName.isEmpty() && isValidFileName(fileName))
        return true;
    _showFileNameError(fileName);
    return false;
}

// A FIFO, a socket or a device would hold up the host that reads it, as no writer may ever come.
// A save has checks of its own.
bool VeskFileDialog::_refuseUnreadableFile(const LocalPathFacts &facts)
{
    // False means that nothing was refused, the reverse of the _check methods: here true tells the
    // caller to stop. Missing files and folders also give false, as the callers deal with those
    // themselves.
    if (m_isSave || facts.kind != platform::FileKind::Special)
        return false;
    showFileNameError(this, unreadableFileMessage(), fileNameOf(facts.path));
    return true;
}

void VeskFileDialog::_showFileNameError(const QString &fileName)
{
    showFileNameError(this, tr("\"%1\" contains invalid characters, Please modify it and retry."),
                      fileName);
}

// The caller has already found out what the target is; this turns the finding into a message.
// Writable is the one value that lets the save go on.
bool VeskFileDialog::_checkWriteTarget(const QString &fileName, WriteTarget target)
{
    switch (target) {
    case WriteTarget::Writable:
        return true;
    case WriteTarget::DanglingLink:
        showErrorToast(missingTargetMessage(), this);
        break;
    case WriteTarget::NoFile:
        showFileNameError(this, unwritableFileMessage(), fileName);
        break;
    }
    // Both failures come here through their break, so that the user can correct the name at once.
    m_column->focusFileName(true);
    return false;
}

bool VeskFileDialog::_checkPathLength(const QString &folder, const QString &name)
{
    // Zero stands for no limit exceeded. Any other value is the limit itself and goes into the
    // message as its number.
    const int limit = exceededLengthLimit(folder, name);
    if (limit == 0)
        return true;
    const QString content = isCloudCacheFile(folder)
                                ? tr("cloud file cache path is limited to %1 characters.")
                                : tr("path length is limited to %1 characters.");
    showMessage(this, tr("path up to limited"), content.arg(limit));
    return false;
}

bool VeskFileDialog::_checkSaveFolder(const QString &folder, const SaveFolderFacts &facts)
{
    // A cloud cache folder is judged by isReady alone. Its isWritable is not looked at, and the
    // user is not sent to a parent folder, as the cache is no place they chose.
    if (isCloudCacheFile(folder)) {
        if (facts.isReady)
            return true;
        showMessage(this, tr("Path error"), tr("can not create cache path"));
        return false;
    }
    // Writability counts only once the folder is ready; a folder that is not ready falls through
    // to the box below.
    if (facts.isReady) {
        if (facts.isWritable)
            return true;
        showMessage(this, tr("Directory Limited access"),
                    tr("You do not have permission to save files in this location"));
        return false;
    }

    VeskMessageDlg box(
        QMessageBox::NoIcon, tr("The current folder is already invalid"),
        tr("This path may have been moved, deleted, Please save it to another folder"), this);
    box.addButton(QMessageBox::Yes, tr("I know"), true);
    box.addButton(QMessageBox::Cancel);
    // Yes moves the window to the parent location, Cancel leaves it where it is. The save fails in
    // both cases, since the user has to press again for the new folder.
    if (box.exec() == QMessageBox::Yes)
        m_column->onSigNavGoToParentLocation();
    return false;
}

bool VeskFileDialog::_checkWritePermission(const QString &folder, const QString &name,
                                           bool isWriteDenied)
{
    const QString path = childPath(folder, name);
    // The disk has been asked before this call, so nothing here waits for it.
    if (!isWriteDenied)
        return true;
    // The place for the path is in the first line, and markedArg fills it after the lines are
    // joined. The path goes in whole, without eliding.
    const QStringList lines{tr("You do not have permission to save files in \"%1\"."),
                            tr("You can:"),
                            tr("1.Connect with Administrator to get permission and try it again."),
                            tr("2.Save in other location.")};
    VeskMessageDlg box(this);
    setWideContent(box, textOption(Title), markedArg(lines.join('\n'), markedName(path)));
    execWithOk(box);
    return false;
}

// Returns the button pressed: Yes to replace, Save to create a duplicate, and anything else to
// leave the file alone. Save can come back only if the option for that button is set.
int VeskFileDialog::_showSameNameDialog(const QString &names)
{
    VeskMessageDlg box(this);
    box.setProperty("qtspyName", "DuplicationMessageDialog");
    setWideContent(box, tr("A file with the same name already exists in this location."),
                   markedArg(tr("Do you want to replace\"%1\"?"),
                             elided(box, names, Qt::ElideMiddle, TakenNamesWidth)));
    box.addButton(QMessageBox::Yes, tr("replace the file"), true);
    if (boolOption(SameNameBoxCreateDuplicateBtn))
        box.addButton(QMessageBox::Save, tr("create duplication"), false);
    box.addButton(QMessageBox::Cancel);
    return box.exec();
}

void VeskFileDialog::_showServiceError()
{
    // exec runs a nested event loop, in which a further failure may arrive. It is dropped while
    // the box is up, so that boxes do not pile up.
    if (m_serviceErrorShowing)
        return;
    // The rollback resets the flag however the method is left.
    const QScopedValueRollback showing(m_serviceErrorShowing, true);
    VeskMessageDlg box(QMessageBox::NoIcon, tr("Failed to save the file"),
                       tr("Service exceptions, Please try again later"), this);
    box.addButton(QMessageBox::Yes, tr("I know"), true);
    box.exec();
}

void VeskFileDialog::_showCompanyAccessFailure()
{
    showMessage(this, tr("Save As"),
                tr("The company's settings could not be read, please try again."),
                QMessageBox::Warning);
}

void VeskFileDialog::_showNoLandingMessage()
{
    showMessage(this, tr("Save As"),
                tr("company administrator has disabled save files to local,please select the "
                   "cloud path and retry."),
                QMessageBox::Warning);
}

void VeskFileDialog::_showFileNotFoundMessage(const QString &text)
{
    VeskMessageDlg box(this);
    // Eliding in the middle keeps both ends of a long path, the start and the file name.
    setWideContent(box, textOption(Title),
                   markedArg(tr("cannot find file \"%1\" please check input"),
                             elided(box, text, Qt::ElideMiddle, PathWidth)));
    execWithOk(box);
}

void VeskFileDialog::_showPathErrorMessage()
{
    showMessage(
        this, tr("Path error"),
        tr("Cloud paths or misspelled local paths are not supported,Please check and retry."));
}

void VeskFileDialog::_showNetworkAccessMessage(const QString &path, const QString &title)
{
    VeskMessageDlg box(this);
    // The %1 is added outside tr, so the translated sentence has no place of its own and the path
    // follows right after it.
    const QStringList lines{tr("Windows cannot access") + "%1", tr("You can:"),
                            tr("1. Check whether the previous network path name is correct"),
                            tr("2. Check whether the computer network connection is normal")};
    setWideContent(box, title,
                   markedArg(lines.join('\n'), elided(box, path, Qt::ElideMiddle, PathWidth)));
    execWithOk(box);
}

void VeskFileDialog::_showSelectionTips()
{
    showMessage(this, tr("Tips"), tr("Please select the file or folder you want to access."));
}
