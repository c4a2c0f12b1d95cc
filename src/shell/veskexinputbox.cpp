#include "veskexinputbox.h"

#include "common/backgroundwriter.h"
#include "common/callsources.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/module.h"
#include "common/storedsettings.h"
#include "firstwindow.h"
#include "systemfiledialog.h"
#include "veskfiledialog.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/moduleresources.h"

#include <brulite/vblinputbox.h>
#include <brulite/vcoreapplication.h>
#include <brulite/vdrawhelper.h>
#include <platform/threads.h>
#include <vyn/dirs.h>
#include <vyn/product.h>
#include <vyn/vapptranslators.h>

#include <QDir>
#include <QResource>
#include <QScopeGuard>

namespace {

// How long the answer waits for the settings, the log lines and the statistics that the dialog
// left: some syncs of an ordinary disk, and less than a user notices after Escape or Open.
constexpr std::chrono::milliseconds SettingsWriteWait(250);

void installTranslations()
{
    const VCoreApplication *application = VCoreApplication::instance();
    if (VAppTranslators *translators = application ? application->translator() : nullptr)
        translators->installTranslation(VeskFileListUtil::muiPath(), {ModuleName});
}

// Once for all dialogs: Qt keeps a record of each registration until that one is taken back.
void registerOverseasResources()
{
    if (!vyn::product::isOverseasVersion())
        return;
    static const QString path = QDir(vyn::dirs::frameworks()).filePath("mui/default/vliteui.rcc");
    [[maybe_unused]] static const bool isRegistered = QResource::registerResource(path);
    static const auto release = qScopeGuard([] { QResource::unregisterResource(path); });
}

} // namespace

VeskExInputBox::VeskExInputBox()
{
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::WindowText, QPalette::Text,
                                           QPalette::Highlight, QPalette::Light})
        m_palette.setColor(role, QColor());
}

void VeskExInputBox::setFirstCallback(Callback callback)
{
    m_firstCallback = std::move(callback);
}

void VeskExInputBox::setSecondCallback(Callback callback)
{
    m_secondCallback = std::move(callback);
}

void VeskExInputBox::init(IFileDialogHostEx *host, IPluginExControlBase *control,
                          DialogParams *inParams, DialogParams *outParams, bool)
{
    m_host = host;
    m_control = control;
    m_inParams = inParams;
    m_outParams = outParams;
    installTranslations();
    registerOverseasResources();
}

void VeskExInputBox::setThemePalette(const QPalette &palette)
{
    m_palette = palette;
}

void VeskExInputBox::setFirstFlag(bool flag)
{
    m_firstFlag = flag;
}

void VeskExInputBox::setSecondFlag(bool flag)
{
    m_secondFlag = flag;
}

DialogParams *VeskExInputBox::inputParams()
{
    return m_inParams;
}

DialogParams *VeskExInputBox::outputParams()
{
    return m_outParams;
}

QString VeskExInputBox::outputValue(const QString &key)
{
    return m_outParams ? m_outParams->value(key) : QString();
}

QString VeskExInputBox::inputValue(const QString &key, const QString &defaultValue) const
{
    return m_inParams ? m_inParams->value(key, defaultValue) : defaultValue;
}

QStringList VeskExInputBox::showModal(QWidget *parent, int isOpen, DialogCustomizer callback)
{
    if (!m_inParams || !m_outParams)
        return {};
    // Whatever else runs on the window's core, the dialog is served at once each time it wakes.
    const platform::ServedAtOnce served;
    // The settings files and what the first window needs are read beside each other.
    startPreparingFirstWindow();
    rereadStoredSettings();
    if (useOldFileDialog() && isOldFileDialogSource(inputValue(DialogKey::BusinessFrom)))
        return runOldInputBox(parent, isOpen, callback);

    // Nothing that an earlier dialog asked for or chose may count for this one.
    clear();
    readCommonOptions(isOpen);
    const bool isOpenDir = value(DialogKey::IsOpenDirDialog).toBool();
    const bool savesFile = !isOpen && !isOpenDir;

    static const bool forceSystemDialog = readForceShowSysFileDialog();
    if (forceSystemDialog) {
        readSystemDialogOptions(savesFile);
        return runSystemFileDialog(parent, isOpen, isOpenDir);
    }

    if (savesFile)
        readSaveOptions();
    else
        readOpenOptions();
    QStringList files =
        savesFile ? runSaveDialog(parent, callback) : runOpenDialog(parent, callback);

    if (value(DialogKey::RequestSysFileDialog).toBool())
        return runSystemFileDialog(parent, isOpen, isOpenDir);
    // A host may end as soon as it has its answer; what the dialog left is then on an ordinary
    // disk already. A profile that answers slowly or not at all holds the answer back no longer.
    BackgroundWriter::waitAtMost(SettingsWriteWait);
    return files;
}

QStringList VeskExInputBox::runOldInputBox(QWidget *parent, int isOpen,
                                           const DialogCustomizer &callback)
{
    prepareFirstWindow(FirstWindowWait::Blocked);
    VblInputBox box;
    box.init(nullptr, nullptr, m_inParams, m_outParams, false);
    box.setThemePalette(VDrawHelper::getPaletteFromTheme("FileDialog"));
    box.setQuillonMode(true);
    return box.showModal(parent, isOpen, callback);
}

QStringList VeskExInputBox::runOpenDialog(QWidget *parent, const DialogCustomizer &)
{
    VeskFileDialog::startNamedFolderListing(*this);
    prepareFirstWindow();
    VeskFileDialog window(parent, this, VeskFileListUtil::OpenDialog);
    window.init(nullptr);
    return finishOpenRun(window.exec() == VeskFileDialog::Accepted);
}

QStringList VeskExInputBox::runSaveDialog(QWidget *parent, const DialogCustomizer &)
{
    prepareFirstWindow();
    VeskFileDialog window(parent, this, VeskFileListUtil::SaveDialog);
    window.init(m_host);
    return finishSaveRun(window.exec() == VeskFileDialog::Accepted);
}

QStringList VeskExInputBox::runSystemFileDialog(QWidget *parent, bool isOpen, bool isOpenDir)
{
    prepareFirstWindow(FirstWindowWait::Blocked);
    return execSystemFileDialog(parent, *this, isOpen, isOpenDir, *m_outParams);
}
