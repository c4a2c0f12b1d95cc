#include "veskfilterwidget.h"

#include "cloud/veskcloudproxy.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/veskdialogexproxy.h"
#include "rules/typednames.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/util/localpaths.h"
#include "widgets/dpiscaling.h"
#include "widgets/namemarks.h"
#include "widgets/skinchange.h"
#include "widgets/veskcombobox.h"
#include "widgets/veskcomboboxcompleter.h"
#include "widgets/veskcustompushbutton.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitecheckbox.h>
#include <brulite/vlitestyle.h>
#include <vyn/product.h>

#include <QAbstractItemView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

using namespace VeskFileListUtil;

namespace {
constexpr QSize MinimumBoxSize(530, 28);
constexpr QMargins GridMargins(16, 0, 24, 24);
constexpr QMargins FolderPickGridMargins(16, 12, 24, 20);
constexpr int RowSpacing = 6;
constexpr int OptionSpacing = 12;
constexpr int DriveSyncSpacing = 10;
} // namespace

VeskFilterWidget::VeskFilterWidget(QWidget *parent, VeskDialogExProxy *params)
    : QWidget(parent)
    , m_params(params)
{
    initUi();
    initSecurityTeamFilters();
    connectToSkinChange(this, &VeskFilterWidget::slot_skinChanged);
    if (vyn::product::isOverseasVersion()) {
        connect(VeskCloudProxy::instance(), &VeskCloudProxy::userLoginStatusChange, this,
                &VeskFilterWidget::onLoginStatusChanged);
    }
}

// The widgets are made in the order in which Tab visits them.
void VeskFilterWidget::initUi()
{
    createFileNameBox();
    m_fileTypeCombo = createComboBox("qs_pn_CombBoxFileType");
    connect(m_fileTypeCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &VeskFilterWidget::onFileTypeChanged);
    m_fileNameLabel = createLabel("fileNameLab", tr("File name(&N):"), m_fileNameCombo);
    m_fileTypeLabel = createLabel("fileTypeLab", tr("File type(&T):"), m_fileTypeCombo);
    initMaintainCmptCheckBox();
    initOpenSavedFileCheckBox();
    initEncryptButton();
    initCloudSyncButton();
    initSetInsertEffectButton();
    createButtons();
    slot_skinChanged();

    m_gridLayout = new QGridLayout(this);
    m_gridLayout->setVerticalSpacing(dpiScaledInt(RowSpacing));
    if (isOpenDirDialog()) {
        hideNameAndTypeBoxes();
        m_gridLayout->setContentsMargins(VLiteStyle::dpiScaledMargins(FolderPickGridMargins));
        m_gridLayout->addLayout(createOptionsRow(), 0, 0, 1, 2);
        return;
    }
    m_gridLayout->setContentsMargins(VLiteStyle::dpiScaledMargins(GridMargins));
    m_gridLayout->addWidget(m_fileNameLabel, 0, 0);
    m_gridLayout->addWidget(m_fileNameCombo, 0, 1);
    m_gridLayout->addWidget(m_fileTypeLabel, 1, 0);
    m_gridLayout->addWidget(m_fileTypeCombo, 1, 1);
    m_gridLayout->addLayout(createOptionsRow(), 2, 0, 1, 2);
}

void VeskFilterWidget::createFileNameBox()
{
    m_fileNameCombo = createComboBox("filedialog_filename_combobox");
    m_fileNameCombo->setEditable(true);
    m_fileNameMarks =
        new LineEditMarks(m_fileNameCombo->lineEdit(), LineEditMarks::Edits::AreLiteral);
    m_fileNameCombo->setInsertPolicy(QComboBox::NoInsert);
    m_fileNameCombo->setArrowHidden(!supportFileNameHistory());
    m_fileNameCompleter = new VeskComboBoxCompleter(this);
    m_fileNameCombo->setCompleter(m_fileNameCompleter);

    // The box shows the completion as the list draws it, once the completer has put it there as
    // it is; the name itself stays as it is.
    connect(m_fileNameCompleter, qOverload<const QString &>(&QCompleter::activated), this,
            [this](const QString &name) {
                QMetaObject::invokeMethod(
                    this,
                    [this, name] {
                        if (m_fileNameCombo->currentText() == name)
                            setFileNameText(name);
                    },
                    Qt::QueuedConnection);
                emit sigFilaNameComboBoxTextCompleted(name);
            });
    connect(m_fileNameCombo, &QComboBox::editTextChanged, this,
            &VeskFilterWidget::updateAcceptButtons);
    connect(m_fileNameCombo, &QComboBox::editTextChanged, this,
            &VeskFilterWidget::sigFileNameComboBoxTextChanged);
    connect(m_fileNameCombo, &VeskComboBox::enterPressed, this, &VeskFilterWidget::onEnterPressed);
}

VeskComboBox *VeskFilterWidget::createComboBox(const char *name)
{
    const QSize size = VLiteStyle::dpiScaledSize(MinimumBoxSize);
    auto *box = new VeskComboBox(this);
    box->setProperty("qtspyName", name);
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    box->setMinimumWidth(size.width());
    box->setFixedHeight(size.height());
    return box;
}

QLabel *VeskFilterWidget::createLabel(const char *objectName, const QString &text, QWidget *buddy)
{
    auto *label = new QLabel(text, this);
    label->setObjectName(objectName);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    label->setFont(
        VDrawHelper::getFontFromTheme(staticMetaObject.className(), VDrawHelper::Prop_Text));
    label->setBuddy(buddy);
    return label;
}

void VeskFilterWidget::createButtons()
{
    m_okButton = new VeskCustomPushButton(this);
    m_okButton->setProperty("qtspyName", "qs_pn_BtnOk");
    if (vyn::product::isOverseasVersion())
        m_okButton->setProperty("id", "eskPicker_OkBtn");
    m_cancelButton = new VeskCustomPushButton(this);
    m_cancelButton->setProperty("qtspyName", "qs_pn_BtnCancel");
    m_cancelButton->setText(tr("Cancel"));

    connect(m_okButton, &QAbstractButton::clicked, this, &VeskFilterWidget::OnOkBtnClicked);
    connect(m_cancelButton, &QAbstractButton::clicked, this,
            &VeskFilterWidget::sigCancelBtnClicked);
}

QLayout *VeskFilterWidget::createOptionsRow()
{
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, isOpenDirDialog() ? 0 : dpiScaledInt(RowSpacing), 0, 0);
    row->setSpacing(dpiScaledInt(OptionSpacing));
    for (QWidget *option : std::initializer_list<QWidget *>{
             m_maintainCmptCheckBox, m_openSavedFileCheckBox, m_encryptButton, m_cloudSyncButton}) {
        if (option)
            row->addWidget(option);
    }
    row->addStretch();
    if (m_setInsertEffectButton)
        row->addWidget(m_setInsertEffectButton);

    m_buttonsLayout = new QHBoxLayout;
    row->addLayout(m_buttonsLayout);
    layOutButtons(false);
    return row;
}

void VeskFilterWidget::layOutButtons(bool offerDriveSync)
{
    if (offerDriveSync && !m_driveSyncButton)
        initDriveSyncButton();
    if (m_driveSyncButton)
        m_driveSyncButton->setVisible(offerDriveSync);
    m_okButton->setHighlight(!offerDriveSync);

    while (QLayoutItem *item = m_buttonsLayout->takeAt(0))
        delete item;
    m_buttonsLayout->setSpacing(dpiScaledInt(offerDriveSync ? DriveSyncSpacing : OptionSpacing));
    const QWidgetList buttons = offerDriveSync
                                    ? QWidgetList{m_cancelButton, m_okButton, m_driveSyncButton}
                                    : QWidgetList{m_okButton, m_cancelButton};
    for (int i = 0; i < buttons.size(); ++i) {
        m_buttonsLayout->addWidget(buttons[i]);
        if (i > 0)
            setTabOrder(buttons[i - 1], buttons[i]);
    }
    updateAcceptButtons();
}

void VeskFilterWidget::slot_skinChanged()
{
    for (QLabel *label : {m_fileNameLabel, m_fileTypeLabel}) {
        QPalette colors = label->palette();
        colors.setColor(
            QPalette::WindowText,
            VDrawHelper::getColorFromTheme(staticMetaObject.className(), VDrawHelper::Prop_Text));
        label->setPalette(colors);
    }
}

void VeskFilterWidget::setFolderPickMode()
{
    m_folderPickMode = true;
    m_fileNameLabel->setText(tr("Folder"));
    m_fileTypeLabel->hide();
    m_fileTypeCombo->hide();
    resetOkButtonText();
}

// The rows stay, blank, so that the buttons keep their place.
void VeskFilterWidget::hideNameAndTypeBoxes()
{
    for (QWidget *widget :
         QWidgetList{m_fileNameLabel, m_fileNameCombo, m_fileTypeLabel, m_fileTypeCombo}) {
        QSizePolicy policy = widget->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        widget->setSizePolicy(policy);
        widget->hide();
    }
}

// The box shows a name as it is drawn; the name itself stays as it is until the user edits it.
QString VeskFilterWidget::fileNameText() const
{
    const QString shown = m_fileNameCombo->currentText();
    return shown == shownName(m_setName) ? m_setName : shown;
}

QStringList VeskFilterWidget::fileNameList() const
{
    return splitQuotedFileNames(fileNameText());
}

void VeskFilterWidget::setFileNameText(const QString &text)
{
    m_selectionText.reset();
    m_namedRows.clear();
    m_setName = text;
    m_fileNameMarks->setName(text);
    m_fileNameCombo->setEditText(shownName(text));
}

void VeskFilterWidget::clearNameFromSelection()
{
    setFileNameText({});
    // An open dialog takes a name that the user types, or a selection; now it has neither.
    if (!isSaveDialog() && !isOpenDirDialog())
        setOpenSaveEnabled(false, true);
}

bool VeskFilterWidget::isNameFromSelection() const
{
    return m_selectionText == fileNameText();
}

bool VeskFilterWidget::hasNamedRowGone(const QAbstractProxyModel &shown) const
{
    return m_namedRows.anyGone(shown);
}

void VeskFilterWidget::setFileNameHistory(const QStringList &names)
{
    const QString text = fileNameText();
    m_fileNameCombo->clear();
    m_fileNameCombo->addItems(names);
    m_fileNameCombo->setCurrentIndex(-1);
    setFileNameText(text);
}

bool VeskFilterWidget::focusFileName(bool selectAll)
{
    if (m_fileNameCombo->isHidden())
        return false;
    m_fileNameCombo->setFocus();
    if (selectAll)
        m_fileNameCombo->lineEdit()->selectAll();
    return true;
}

void VeskFilterWidget::setFileNameCompletions(QAbstractItemModel *names)
{
    m_fileNameCompleter->setNames(names);
}

void VeskFilterWidget::onCurrentSelectionFileChanged(const SelectedIndexes &indexes)
{
    if (isSaveDialog())
        resetOkButtonText();
    if (indexes.isEmpty())
        return;

    const QModelIndex first = indexes.first();
    if (isSaveDialog() && first.data(KindRole).toInt() & (LocalFolderKind | CloudFolderKind)) {
        if (!isOpenDirDialog())
            setOkButtonText(openButtonText());
        setOpenSaveEnabled(true, false);
        return;
    }
    QModelIndexList named{first};
    setFileNameText(isSaveDialog() ? first.data(DisplayNameRole).toString()
                                   : fileNameTextOfSelection(indexes, &named));
    m_selectionText = fileNameText();
    m_namedRows.follow(m_selectionText->isEmpty() ? QModelIndexList() : named);
}

// Return reaches the window by itself, except while the list of suggestions is open.
void VeskFilterWidget::onEnterPressed()
{
    QWidget *suggestions = m_fileNameCompleter->popup();
    if (suggestions->isVisible()) {
        suggestions->hide();
        OnOkBtnClicked();
    }
}

void VeskFilterWidget::setOkButtonText(const QString &text)
{
    m_okButton->setText(text);
}

void VeskFilterWidget::resetOkButtonText()
{
    setOkButtonText(m_folderPickMode ? tr("Select Folder")
                                     : m_params->value(DialogKey::ConfirmButton).toString());
}

void VeskFilterWidget::setOpenSaveEnabled(bool enabled, bool requireFileName)
{
    m_acceptEnabled = enabled;
    m_requireFileName = requireFileName;
    updateAcceptButtons();
}

void VeskFilterWidget::setBusy(bool busy)
{
    m_busy = busy;
    updateAcceptButtons();
}

bool VeskFilterWidget::isOkEnabled() const
{
    return m_okButton->isEnabled();
}

void VeskFilterWidget::updateAcceptButtons()
{
    const bool needsName =
        isSaveDialog() && m_requireFileName && !isOpenDirDialog() && !isFolderSelected();
    const bool enabled =
        m_acceptEnabled && !m_busy && !(needsName && fileNameText().trimmed().isEmpty());
    m_okButton->setEnabled(enabled);
    if (m_driveSyncButton)
        m_driveSyncButton->setEnabled(enabled);
    if (m_setInsertEffectButton)
        m_setInsertEffectButton->setEnabled(m_acceptEnabled);
}
