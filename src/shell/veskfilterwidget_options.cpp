// The options beside OK and Cancel, and what they leave in the parameter store.

#include "veskfilterwidget.h"
#include "widgets/dpiscaling.h"

#include "cloud/veskcloudproxy.h"
#include "cloud/veskcloudutil.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/storedsettings.h"
#include "common/veskdialogexproxy.h"
#include "rules/filetypefilters.h"
#include "veskfilelist/util/cloudpaths.h"
#include "veskfilelist/util/dialogflags.h"
#include "widgets/veskcustompushbutton.h"
#include "widgets/veskmessagedlg.h"
#include "widgets/vesktoastmanager.h"

#include <brulite/features.h>
#include <brulite/ifiledialoghostex.h>
#include <brulite/vdrawhelper.h>
#include <brulite/vlitecheckbox.h>
#include <brulite/vlitestyle.h>
#include <brulite/vmultilanghelper.h>
#include <vyn/onlineparams.h>
#include <vyn/product.h>

#include <QCoreApplication>

using namespace DialogKey;
using namespace VeskFileListUtil;

namespace {

constexpr QSize MinimumEncryptSize(49, 22);
constexpr int CloudSyncHeight = 20;
constexpr int DriveSyncPadding = 24;

// Where the host's encryption command looks for the name that the user had typed.
constexpr char EncryptedNameProperty[] = "VxDocPermissionCommand_OnlyAddPermissionName";

QString partThemeClass(const char *part)
{
    return QString(VeskFilterWidget::staticMetaObject.className()) + '_' + part;
}

int textWidth(const QAbstractButton *button)
{
    return button->fontMetrics().horizontalAdvance(button->text());
}

} // namespace

void VeskFilterWidget::initOpenSavedFileCheckBox()
{
    const QString text = m_params->value(OpenSavedFileText).toString();
    if (text.isEmpty())
        return;
    m_openSavedFileCheckBox = new VLiteCheckBox(this, VLiteThemeSupports::Small);
    m_openSavedFileCheckBox->setProperty("qtspyName", "filedialog_opensavefile_checkbox");
    m_openSavedFileCheckBox->applyThemeClass("VeskCheckBox");
    m_openSavedFileCheckBox->setText(text);
    m_openSavedFileCheckBox->setChecked(m_params->value(IsDefaultOpenSaved).toBool());
}

void VeskFilterWidget::initMaintainCmptCheckBox()
{
    const QString text = m_params->value(MaintainCmptOptionText).toString();
    if (text.isEmpty() || m_params->value(MaintainCmptInit).toString().isEmpty())
        return;
    m_maintainCmptCheckBox = new VLiteCheckBox(this, VLiteThemeSupports::Small);
    m_maintainCmptCheckBox->applyThemeClass(partThemeClass("maintainCmptCheckBox"));
    m_maintainCmptCheckBox->setText(text);
    m_maintainCmptCheckBox->hide();
}

void VeskFilterWidget::updateMaintainCompatibility(const QString &patterns)
{
    if (!m_maintainCmptCheckBox)
        return;
    m_maintainCmptCheckBox->setChecked(m_params->value(MaintainCmptInit).toBool());
    m_maintainCmptCheckBox->setVisible(offersCompatibility(patterns));
}

void VeskFilterWidget::initEncryptButton()
{
    const QString themeClass = partThemeClass("encryptBtn");
    const QSize size = VLiteStyle::dpiScaledSize(MinimumEncryptSize);
    m_encryptButton = new VLiteButton(this);
    m_encryptButton->setProperty("qtspyName", "qs_pn_BtnEncrypt");
    m_encryptButton->applyThemeClass(themeClass);
    m_encryptButton->setFont(VDrawHelper::getFontFromTheme(themeClass, VDrawHelper::Prop_Text));
    m_encryptButton->setContentsMargins(
        VLiteStyle::dpiScaledMargins(VDrawHelper::getMarginsFromTheme(themeClass)));
    m_encryptButton->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_encryptButton->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    m_encryptButton->setFixedHeight(size.height());
    m_encryptButton->setMinimumWidth(size.width());
    m_encryptButton->setText(tr("encrypt") + "(E)...");
    m_encryptButton->setShortcut(QKeySequence("Alt+E"));
    if (brulite::VMultiLangHelper::isNeedAdjustLayout() || vyn::product::isOverseasVersion())
        m_encryptButton->setFixedWidth(qMax(size.width(), m_encryptButton->sizeHint().width()));
    // A folder that is picked is not saved, so there is nothing to encrypt.
    m_encryptButton->setVisible(m_params->value(ShowEncryptBtn).toBool() && !isOpenDirDialog()
                                && !isDocCenterMode());
    connect(m_encryptButton, &QAbstractButton::clicked, this,
            &VeskFilterWidget::onEncryptBtnClicked);
}

void VeskFilterWidget::onEncryptBtnClicked()
{
    if (!m_host)
        return;
    int takenOver = 0;
    m_host->requestEncryption(&takenOver);
    if (takenOver != 0) {
        m_params->setValue(IsNeedCacheStateInfo, 1);
        emit sigEncryptBtnClicked();
    }
    QCoreApplication::instance()->setProperty(EncryptedNameProperty, fileNameText().trimmed());
}

void VeskFilterWidget::initCloudSyncButton()
{
    if (!isSaveDialog() || isOpenDirDialog() || isDocCenterMode()
        || !brulite::isSupported(brulite::CloudSyncLoginFeature) || VeskCloudUtil::isLogined())
        return;
    m_cloudSyncButton = new VeskCustomPushButton(this);
    m_cloudSyncButton->setFixedHeight(dpiScaledInt(CloudSyncHeight));
    m_cloudSyncButton->setText(tr("Cloud Sync"));
    connect(m_cloudSyncButton, &QAbstractButton::clicked, this,
            &VeskFilterWidget::onOldIntranetLogin);
}

void VeskFilterWidget::setCloudSyncButtonVisible(bool visible)
{
    if (m_cloudSyncButton)
        m_cloudSyncButton->setVisible(visible);
}

void VeskFilterWidget::onOldIntranetLogin()
{
    if (execCloudSyncLoginPrompt() == QMessageBox::Yes)
        VeskCloudUtil::login(this, "onCloudSyncLoginFinished");
}

void VeskFilterWidget::onCloudSyncLoginFinished(bool ok)
{
    if (!ok)
        showErrorToast(tr("The login failed, please try again."), window());
}

int VeskFilterWidget::execCloudSyncLoginPrompt()
{
    const QString content =
        QString("\r\n%1\r\n\r\n%2")
            .arg(tr("To sync the current document to the cloud, login to the TEV account on your "
                    "mobile phone or other computer to continue accessing."),
                 tr("To continue, you need to login to the TEV account first."));
    VeskMessageDlg box(QMessageBox::Information, tr("Cloud Sync"), content, this);
    box.addButton(QMessageBox::Yes, tr("Login"), true);
    box.addButton(QMessageBox::No);
    return box.exec();
}

void VeskFilterWidget::initSetInsertEffectButton()
{
    if (!m_params->value(IsShowSetPicEffectBtn).toBool())
        return;
    m_setInsertEffectButton = new VLiteButton(this);
    m_setInsertEffectButton->applyThemeClass("VLiteBtnSetInsertEffect");
    m_setInsertEffectButton->setContentsMargins({});
    m_setInsertEffectButton->setIcon(VDrawHelper::loadIcon("picture_effect"));
    m_setInsertEffectButton->setText(tr("setinserteffect"));
    connect(m_setInsertEffectButton, &QAbstractButton::clicked, this,
            [this] { accept(AcceptKind::WithPictureEffect); });
}

void VeskFilterWidget::initDriveSyncButton()
{
    m_driveSyncButton = new VeskCustomPushButton(this);
    m_driveSyncButton->setHighlight(true);
    m_driveSyncButton->setText(tr("enable drive sync and save"));
    m_driveSyncButton->setFixedWidth(dpiScaledInt(DriveSyncPadding) + textWidth(m_driveSyncButton));
    connect(m_driveSyncButton, &QAbstractButton::clicked, this,
            [this] { accept(AcceptKind::WithDriveSync); });
}

void VeskFilterWidget::onLocationChanged(const QString &path, const QString &id)
{
    m_locationPath = path;
    m_locationId = id;
    onLoginStatusChanged();
}

void VeskFilterWidget::onLoginStatusChanged()
{
    layOutButtons(vyn::product::isOverseasVersion() && isSaveDialog()
                  && isMyCloudDocumentRoot(m_locationPath, m_locationId) && isDriveSyncOffered());
}

bool VeskFilterWidget::isDriveSyncOffered()
{
    QVariant offer;
    if (!vyn::onlineparams::getParam_extra("pc_autoupload", "settingpage_autoupload", offer)
        || offer.toString() == "off" || !vyn::product::isSupported("EnableCloudDocs"))
        return false;
    const QString user = VeskCloudProxy::currentUserId();
    return user.isEmpty()
           || storedSetting(SettingsFile::CloudAccount,
                            QString("usercenter/%1/roamingmode").arg(user))
                      .toString()
                  != "auto";
}

void VeskFilterWidget::OnOkBtnClicked()
{
    accept(AcceptKind::Plain);
}

// An accept need not close the dialog, so each one takes back what the last one's button asked for.
// Return accepts without the button, and so waits as the button does.
void VeskFilterWidget::accept(AcceptKind kind)
{
    if (m_busy)
        return;
    const auto writeState = [this](const char *key, const QCheckBox *box) {
        if (box)
            m_params->setValue(key, box->isChecked() ? "1" : "0");
    };
    writeState(IsOpenSavedFile, m_openSavedFileCheckBox);
    writeState(IsMaintainCompatibility, m_maintainCmptCheckBox);
    m_params->setValue(EnableCloudSync, kind == AcceptKind::WithDriveSync);
    m_params->setValue(SetPicEffectTriggered,
                       kind == AcceptKind::WithPictureEffect ? QVariant(1) : QVariant());
    emit sigOpenFilePath();
}
