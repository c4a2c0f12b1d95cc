#include "veskfiledialogtoolbar.h"

#include "navigation/locationbar/vesklocnavigationbar.h"
#include "veskfilelist/veskfileview/bars/veskswitchviewbutton.h"
#include "veskfilelist/veskfileview/searchfields/vesksearchlineeditwidget.h"
#include "widgets/dpiscaling.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QHBoxLayout>

namespace {
constexpr QMargins BarMargins(16, 0, 16, 0);
constexpr int BarSpacing = 8;
constexpr QSize SearchEditSize(160, 26);
constexpr QSize ButtonSize(24, 24);
constexpr QSize ButtonIconSize(16, 16);
constexpr QMargins ButtonMargins(4, 0, 4, 0);
constexpr int ButtonSpacing = 2;
} // namespace

VeskFileDialogToolBar::VeskFileDialogToolBar(QWidget *parent)
    : QWidget(parent)
    , m_locationBar(new VeskLocNavigationBar(this))
    , m_newFolderButton(new VLiteButton(this))
    , m_viewModeButton(new VeskSwitchViewButton(this))
    , m_searchEdit(new VeskSearchLineEditWidget(this))
{
    initUi();
    initConnections();
}

void VeskFileDialogToolBar::initUi()
{
    initNewFolderButton();
    m_searchEdit->setFixedSize(VLiteStyle::dpiScaledSize(SearchEditSize));

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(BarMargins));
    layout->setSpacing(dpiScaledInt(BarSpacing));
    for (QWidget *child :
         QWidgetList{m_locationBar, m_newFolderButton, m_viewModeButton, m_searchEdit})
        layout->addWidget(child, 0, Qt::AlignVCenter);
}

void VeskFileDialogToolBar::initNewFolderButton()
{
    using namespace VDrawHelper;
    const QString themeClass = QString(staticMetaObject.className()) + "_newDirBtn";
    VLiteButton *button = m_newFolderButton;
    button->applyThemeClass(themeClass);
    button->setProperty("qtspyName", "filedialog_createfolder_button");
    button->setFont(getFontFromTheme(themeClass, Prop_Text));
    button->setContentsMargins(
        VLiteStyle::dpiScaledMargins(getMarginsFromTheme(themeClass, ButtonMargins)));
    button->setToolTip(tr("New Directory"));
    button->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    button->setSpacing(dpiScaledInt(getHintFromTheme(themeClass, Prop_Spacing, ButtonSpacing)));
    button->setFixedSize(VLiteStyle::dpiScaledSize(ButtonSize));
    button->setIconSize(VLiteStyle::dpiScaledSize(ButtonIconSize));
    button->setIcon(loadIcon("esk_toolbar_createfolder_normal;esk_toolbar_createfolder_hover;"
                             "esk_toolbar_createfolder_click;esk_toolbar_createfolder_disable"));
}

void VeskFileDialogToolBar::initConnections()
{
    using Self = VeskFileDialogToolBar;
    using Bar = VeskLocNavigationBar;
    connect(m_locationBar, &Bar::sigReturnToPrevLocation, this, &Self::sigNavReturnToPrevLocation);
    connect(m_locationBar, &Bar::sigForwardToNextLocation, this,
            &Self::sigNavForwardToNextLocation);
    connect(m_locationBar, &Bar::sigGoToParentLocation, this, &Self::sigNavGoToParentLocation);
    connect(m_locationBar, &Bar::sigGoToLocation, this, &Self::sigNavGoToLocation);
    connect(m_locationBar, &Bar::sigRefresh, this, &Self::sigRefresh);
    connect(m_newFolderButton, &QAbstractButton::clicked, this, &Self::slot_onNewDirBtnClicked);
    connect(m_viewModeButton, &VeskSwitchViewButton::sig_ViewModeChange, this,
            &Self::sig_ViewModeChange);
    connect(m_searchEdit, &QLineEdit::returnPressed, this, &Self::onSearchReturnPressed);
    connect(m_searchEdit, &QLineEdit::textChanged, this, &Self::sigSearchKeyTextChanged);
    connect(m_searchEdit, &VeskSearchLineEditWidget::sigSearchFileName, this,
            &Self::sigRequestSearchFile);
}

void VeskFileDialogToolBar::setLocation(const QString &path, const QString &id, bool canBack,
                                        bool canForward, bool canUp)
{
    m_locationBar->setLocation(path, id);
    setNavigationEnabled(canBack, canForward, canUp);
}

void VeskFileDialogToolBar::showStaticText(const QString &text, bool canBack, bool canForward,
                                           bool canUp)
{
    m_locationBar->showStaticText(text);
    setNavigationEnabled(canBack, canForward, canUp);
}

void VeskFileDialogToolBar::setNavigationEnabled(bool canBack, bool canForward, bool canUp)
{
    m_locationBar->setReturnEnabled(canBack);
    m_locationBar->setForwardEnabled(canForward);
    m_locationBar->setGoToParentEnabled(canUp);
}

void VeskFileDialogToolBar::setPathPrefix(const QString &prefix)
{
    m_locationBar->setPathPrefix(prefix);
}

void VeskFileDialogToolBar::setNewFolderEnabled(bool enabled)
{
    m_newFolderEnabled = enabled;
    m_newFolderButton->setEnabled(m_newFolderEnabled && !m_busy);
}

void VeskFileDialogToolBar::setBusy(bool busy)
{
    m_busy = busy;
    setNewFolderEnabled(m_newFolderEnabled);
}

void VeskFileDialogToolBar::setViewMode(int mode)
{
    m_viewModeButton->setViewMode(mode);
}

void VeskFileDialogToolBar::setSearchPlaceholderText(const QString &text)
{
    if (!text.isEmpty())
        m_searchEdit->setPlaceholderText(text);
}

void VeskFileDialogToolBar::setSearchEditVisible(bool visible)
{
    m_searchEdit->setVisible(visible && m_searchOffered);
}

void VeskFileDialogToolBar::clearSearchText()
{
    const QSignalBlocker blocker(this);
    m_searchEdit->clear();
}

void VeskFileDialogToolBar::hideSearchEdit()
{
    m_searchOffered = false;
    m_searchEdit->hide();
}

void VeskFileDialogToolBar::onSearchReturnPressed()
{
    if (const QString keyword = m_searchEdit->text().trimmed(); !keyword.isEmpty())
        emit sigRequestSearchFile(keyword);
}

void VeskFileDialogToolBar::slot_onNewDirBtnClicked()
{
    // Ends an edit that is open elsewhere.
    setFocus();
    emit sigNewFolder();
}
