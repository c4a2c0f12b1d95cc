// The file-type box, and the security teams that narrow it.

#include "veskfilterwidget.h"

#include "cloud/vesksecurityteamproxy.h"
#include "common/callsources.h"
#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "common/veskdialogexproxy.h"
#include "rules/filetypefilters.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/filetypes.h"
#include "widgets/veskcombobox.h"

#include <vyn/product.h>

using namespace VeskFileListUtil;

void VeskFilterWidget::setFilters(const QString &filters)
{
    const bool opensDocuments =
        !vyn::product::isOverseasVersion() && !vyn::product::IsPDFStandAloneVersion()
        && isOpenFileBusinessFrom(m_params->value(DialogKey::BusinessFrom).toString());

    QSignalBlocker blocker(m_fileTypeCombo);
    m_fileTypeCombo->clear();
    for (FileTypeFilter type : parseFileTypes(filters)) {
        if (opensDocuments && type.name.contains(tr("Common Files")))
            buildFileFilter(type.name, type.patterns);
        m_fileTypeCombo->addItem(fileTypeLabel(type.name), type.patterns);
    }
    blocker.unblock();
    onFileTypeChanged(m_fileTypeCombo->currentIndex());
}

void VeskFilterWidget::setCurrentFilterIndex(int row)
{
    m_defaultFilterIndex = row >= 0 && row < m_fileTypeCombo->count() ? row : 0;
    m_fileTypeCombo->setCurrentIndex(m_defaultFilterIndex);
}

QString VeskFilterWidget::currentFilterPatterns() const
{
    return m_fileTypeCombo->currentData().toString();
}

QString VeskFilterWidget::fileTypeIndexText() const
{
    const int row = m_fileTypeCombo->currentIndex();
    return QString::number(m_securityTeamProxy ? m_securityTeamProxy->callerFilterIndex(row)
                                               : row + 1);
}

void VeskFilterWidget::onFileTypeChanged(int row)
{
    // The filter may drop the selected row, which must not pass its place and name to another.
    const QString name = fileNameText();
    const QString patterns = m_fileTypeCombo->itemData(row).toString();
    emit sigFileTypeComboBoxChanged(patterns);
    if (!isSaveDialog())
        return;
    updateMaintainCompatibility(patterns);
    setFileNameText(fileNameForType(name, patterns, offeredPatterns(), m_securityTeamMode));
}

QStringList VeskFilterWidget::offeredPatterns() const
{
    QStringList patterns;
    for (int row = 0; row < m_fileTypeCombo->count(); ++row)
        patterns += m_fileTypeCombo->itemData(row).toString().split(';');
    return patterns;
}

void VeskFilterWidget::initSecurityTeamFilters()
{
    if (!isSaveDialog() || !isTeamSecuritySupported())
        return;
    m_securityTeamProxy = new VeskSecurityTeamProxy(this);
    connect(m_securityTeamProxy, &VeskSecurityTeamProxy::sig_securityTeamStateChanged, this,
            &VeskFilterWidget::slot_securityTeamStateChanged);
    connect(m_securityTeamProxy, &VeskSecurityTeamProxy::sig_securityValuesChanged, this,
            &VeskFilterWidget::writeSecurityTeamResults);
    connect(m_securityTeamProxy, &VeskSecurityTeamProxy::sig_checkFinished, this,
            &VeskFilterWidget::securityTeamCheckFinished);
    m_securityTeamProxy->applyAllowedFilters(
        m_params->value(DialogKey::Filters).toString(),
        m_params->value(DialogKey::SecurityFilterIndexes).toString());
}

void VeskFilterWidget::setFileDialogHost(IFileDialogHostEx *host)
{
    m_host = host;
    if (m_securityTeamProxy)
        m_securityTeamProxy->setFileDialogHost(host);
}

void VeskFilterWidget::slot_doRequestLocationFiles(const QString &, const QString &id)
{
    m_requestedLocationId = id;
    if (m_securityTeamProxy)
        m_securityTeamProxy->checkSecurityTeam(id);
}

// A location where the dialog starts may be unknown to the cloud's cache until it is listed.
void VeskFilterWidget::onLocationListed()
{
    if (m_securityTeamProxy)
        m_securityTeamProxy->locationListed(m_requestedLocationId);
}

bool VeskFilterWidget::isSecurityTeamCheckPending() const
{
    return m_securityTeamProxy && m_securityTeamProxy->isCheckPending();
}

void VeskFilterWidget::slot_securityTeamStateChanged(bool isSecurityTeam, const QString &filters)
{
    m_securityTeamMode = isSecurityTeam;
    setFilters(filters);
    if (!isSecurityTeam)
        setCurrentFilterIndex(m_defaultFilterIndex);
    writeSecurityTeamResults();
}

void VeskFilterWidget::writeSecurityTeamResults()
{
    const VeskSecurityTeamProxy &team = *m_securityTeamProxy;
    m_params->setValue(DialogKey::IsSecurityTeam, team.isSecurityTeam() ? "1" : "0");
    m_params->setValue(DialogKey::ContactsId, QString::number(team.contactsId()));
    m_params->setValue(DialogKey::GroupRights, QString::number(team.groupRights()));
}
