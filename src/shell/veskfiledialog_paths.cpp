// Paths that the user types, into the name box or the location bar.

#include "veskfiledialog.h"

#include "common/dialogkeys.h"
#include "common/paths.h"
#include "common/veskdialogexproxy.h"
#include "navigation/vesknavigationtree.h"
#include "rules/typednames.h"
#include "veskfiledialogcontentwidget.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/cloudnames.h"
#include "veskfilelist/util/drives.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/veskcontentwidget.h"
#include "veskfilelist/veskfileview/tasks/localpathfacts.h"
#include "veskfilterwidget.h"
#include "vwnetaddconnectionhandler.h"
#include "widgets/vesktoastmanager.h"

#include <QFileInfo>
#include <QSet>

#include <algorithm>

using namespace DialogKey;
using namespace VeskFileListUtil;

void VeskFileDialog::_acceptTypedText()
{
    const QString text = bottomRow()->fileNameText().trimmed();
    const QStringList names = bottomRow()->fileNameList();
    const bool hasPath =
        names.isEmpty() ? isTypedPath(text) : std::any_of(names.begin(), names.end(), isTypedPath);
    // A name typed after a path counts in the folder that the path leads to; another path goes
    // there in its place.
    if (!hasPath && list()->isCheckingPath()) {
        _acceptTypedTextLater();
        return;
    }

    if (!hasPath || bottomRow()->isNameFromSelection())
        _dispatchOkAction(text);
    else if (names.size() == 1)
        _openTypedPath(names.first());
    else
        _openTypedPaths(names, text);
}

void VeskFileDialog::_acceptTypedTextLater()
{
    disconnect(m_afterPathCheck);
    m_afterPathCheck = connect(
        list(), &VeskContentWidget::pathCheckEnded, this,
        [this](bool givenUp) {
            disconnect(m_afterPathCheck);
            // The folder that the press was for has not come; the user has been told so.
            if (isVisible() && !givenUp)
                _acceptTypedText();
        },
        Qt::QueuedConnection);
}

void VeskFileDialog::_dispatchOkAction(const QString &typedText)
{
    if (!m_okEnabled && typedText.isEmpty())
        return;
    if (m_isSave)
        onSaveClickedAction(m_column->selectedCurrentIndex());
    else
        onOpenClickedAction();
}

// Empty for a relative path unless a local folder is shown.
QString VeskFileDialog::_absolutePath(const QString &typed) const
{
    const DialogLocation shown = location();
    const bool isLocalFolder = m_column->isFolderShown() && !shown.isCloud();
    return absoluteTypedPath(typed, isLocalFolder ? shown.path : QString());
}

void VeskFileDialog::_openTypedPath(const QString &typed)
{
    if (isUncPath(typed)) {
        _connectTypedUncPath(typed);
        return;
    }
    const QString path = _absolutePath(typed);
    if (path.isEmpty()) {
        _showPathErrorMessage();
        return;
    }
    list()->checkLocalPath(path, [this, typed, reset = _typedNameReset(textOption(InitialName))](
                                     const LocalPathFacts &facts) {
        if (facts.isFolder())
            _enterCheckedFolder(facts, reset);
        else if (typed.endsWith('/'))
            _showPathErrorMessage();
        else if (!_refuseUnreadableFile(facts))
            _openLocalPath(facts.path, facts.isFile());
    });
}

// The path is absolute and no folder.
void VeskFileDialog::_openLocalPath(const QString &path, bool isFile)
{
    if (!m_isSave && isFile) {
        _writeLocalPathResults({path});
        finish(Accepted);
        return;
    }

    // A selected folder does not count, should this be the folder that was shown already.
    const QString name = fileNameOf(path);
    _goToLocalFolder(QFileInfo(path).path(), [this, name] {
        bottomRow()->setFileNameText(name);
        if (m_isSave)
            onSaveClickedAction({});
        else
            _showFileNotFoundMessage(name);
    });
}

// The first folder among them is entered; otherwise all must be files. Each path is looked at on a
// worker, as far as the first one that makes no sense.
void VeskFileDialog::_openTypedPaths(const QStringList &typed, const QString &text)
{
    if (std::any_of(typed.begin(), typed.end(), isUncPath)) {
        _showFileNotFoundMessage(text);
        return;
    }
    QStringList paths;
    for (const QString &name : typed) {
        const QString path = _absolutePath(name);
        if (path.isEmpty())
            break;
        paths.append(path);
    }
    const bool allMakeSense = paths.size() == typed.size();
    const auto reset = _typedNameReset(textOption(InitialName));
    list()->checkLocalPaths(paths, [=](const QVector<LocalPathFacts> &facts) {
        const auto folder = std::find_if(
            facts.begin(), facts.end(), [](const LocalPathFacts &path) { return path.isFolder(); });
        if (folder != facts.end())
            _enterCheckedFolder(*folder, reset);
        else if (!allMakeSense)
            _showPathErrorMessage();
        else if (std::any_of(facts.begin(), facts.end(), [this](const LocalPathFacts &path) {
                     return _refuseUnreadableFile(path);
                 }))
            return;
        else if (!_openCheckedFiles(facts))
            _showFileNotFoundMessage(text);
    });
}

// False when the paths name nothing that the dialog can take.
bool VeskFileDialog::_openCheckedFiles(const QVector<LocalPathFacts> &facts)
{
    QStringList paths;
    QSet<QString> files;
    for (const LocalPathFacts &path : facts) {
        paths.append(path.path);
        if (path.isFile())
            files.insert(path.path);
    }
    paths.removeDuplicates();
    if (!boolOption(AllowMultiSel))
        paths = paths.mid(0, 1);
    const auto isFile = [&files](const QString &path) { return files.contains(path); };
    if (m_isSave || paths.isEmpty() || !std::all_of(paths.begin(), paths.end(), isFile))
        return false;
    m_params->setValue(OpenFileNames, paths);
    m_params->setValue(OpenFileNameList, paths);
    finish(Accepted);
    return true;
}

void VeskFileDialog::_enterTypedFolder(const QString &path)
{
    _goToLocalFolder(path, _typedNameReset(textOption(InitialName)));
}

// Leaves alone a name that the user has typed since.
std::function<void()> VeskFileDialog::_typedNameReset(const QString &name)
{
    return [this, name, typed = bottomRow()->fileNameText()] {
        if (bottomRow()->fileNameText() == typed)
            bottomRow()->setFileNameText(name);
    };
}

bool VeskFileDialog::onNavGoToLocation(const QString &path, const QString &id)
{
    if (!id.isEmpty()) {
        _showLocation(path, id);
        return true;
    }
    if (path.isEmpty() || path == LocationIdentifier::LocalRootDir) {
        _showLocation(LocationIdentifier::LocalRootDir, {});
        return true;
    }
    // Cloud locations are reached by the tree and the list, never typed.
    if (path.startsWith(myCloudDocumentName()) || path.startsWith(sharesName())
        || (m_tree && m_tree->isCompanyLocationPath(path))) {
        _showPathErrorMessage();
        return false;
    }
    if (!isUncPath(path)) {
        _goToLocalFolder(path);
        return true;
    }

    const auto onConnected = [this](const QString &connected) {
        if (isUncPath(connected))
            _showLocation(connected, {});
        else
            _goToLocalFolder(connected);
    };
    return _connectShare(path, onConnected,
                         [this, path] { _showNetworkAccessMessage(path, textOption(Title)); });
}

// The folder is looked at on a worker; `entered` runs once the list is at it. Otherwise the user
// is told why not.
void VeskFileDialog::_goToLocalFolder(const QString &path, const std::function<void()> &entered)
{
    if (!isAbsolutePath(path)) {
        _showPathErrorMessage();
        return;
    }
    list()->checkLocalPath(path, [this, entered](const LocalPathFacts &facts) {
        _enterCheckedFolder(facts, entered);
    });
}

void VeskFileDialog::_enterCheckedFolder(const LocalPathFacts &facts,
                                         const std::function<void()> &entered)
{
    if (!facts.isFolder()) {
        _showPathErrorMessage();
        return;
    }
    if (facts.accessDenied) {
        showErrorToast(tr("Please turn on folder access first"), m_column);
        return;
    }

    list()->requestCheckedFolder(facts.resolved);
    m_tree->informLocationChanged(facts.resolved, {});
    const DialogLocation shown = location();
    if (entered && m_column->isFolderShown() && !shown.isCloud() && shown.path == facts.resolved)
        entered();
}

void VeskFileDialog::_showLocation(const QString &path, const QString &id)
{
    m_column->requestLocationFiles(path, id);
    m_tree->informLocationChanged(path, id);
}

// The window is disabled meanwhile. A connection that the user cancels ends in neither call.
bool VeskFileDialog::_connectShare(const QString &path,
                                   const std::function<void(const QString &)> &onConnected,
                                   const std::function<void()> &onFailed)
{
    using Handler = vWNetAddConnectionHandler;
    auto *handler = new Handler(path);
    connect(handler, &Handler::sig_netAddConnectionFinished, this, [=](quint32 result) {
        setEnabled(true);
        if (!isVisible())
            return;
        m_column->focusFileName(false);
        if (result == Handler::Connected)
            onConnected(handler->connectedPath());
        else if (result != Handler::Cancelled)
            onFailed();
    });
    if (!handler->start()) {
        _showPathErrorMessage();
        return false;
    }
    m_connection = handler;
    setEnabled(false);
    return true;
}

void VeskFileDialog::_connectTypedUncPath(const QString &typedPath)
{
    _connectShare(
        typedPath, [this](const QString &path) { _openConnectedUncPath(path); },
        [this] { _showPathErrorMessage(); });
}

void VeskFileDialog::_openConnectedUncPath(const QString &path)
{
    if (isUncPath(path)) {
        _showLocation(path, {});
        bottomRow()->setFileNameText({});
        return;
    }
    list()->checkLocalPath(path, [this, reset = _typedNameReset({})](const LocalPathFacts &facts) {
        if (facts.isFolder())
            _enterCheckedFolder(facts, reset);
        else if (!_refuseUnreadableFile(facts))
            _openLocalPath(facts.path, facts.isFile());
    });
}
