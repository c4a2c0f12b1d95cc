#include "vesksecurityteamproxy.h"

#include "cloudqueries.h"
#include "common/featureswitches.h"

#include <brulite/ifiledialoghostex.h>

#include <QStringList>

#include <utility>

namespace {
constexpr QLatin1Char FilterSeparator('|');
constexpr qint64 SecuritySwitchOn = 1;
} // namespace

VeskSecurityTeamProxy::VeskSecurityTeamProxy(QObject *parent)
    : QObject(parent)
{}

void VeskSecurityTeamProxy::setFileDialogHost(IFileDialogHostEx *host)
{
    m_host = host;
}

void VeskSecurityTeamProxy::applyAllowedFilters(const QString &filters,
                                                const QString &allowedIndexes)
{
    const QStringList parts = filters.split(FilterSeparator);
    const QStringList allowed = allowedIndexes.split(FilterSeparator, Qt::SkipEmptyParts);

    QStringList reduced;
    m_callerIndexes.clear();
    for (const QString &entry : allowed) {
        const int index = entry.toInt();
        if (index < 1 || index > parts.size() / 2)
            continue;
        reduced += parts.mid(2 * (index - 1), 2);
        m_callerIndexes.append(index);
    }
    m_fullFilters = filters;
    m_reducedFilters = reduced.isEmpty() ? filters : reduced.join(FilterSeparator);
}

void VeskSecurityTeamProxy::checkSecurityTeam(const QString &groupIdPath)
{
    if (!isChecking())
        return;

    if (groupIdPath.isEmpty()) {
        m_groupUnknown = false;
        m_currentGroupId = 0;
        m_securityValues.clear();
        setSecurityTeam(false);
        notifyIfSettled();
        return;
    }

    // A folder that the cache does not hold yet, as where a dialog starts, names no group.
    const QString groupId = VeskFileListUtil::groupIdFromVirtualPath(groupIdPath);
    m_groupUnknown = groupId.isEmpty();
    checkGroup(groupId.toULongLong());
}

void VeskSecurityTeamProxy::locationListed(const QString &groupIdPath)
{
    if (!isChecking() || groupIdPath.isEmpty())
        return;
    m_groupUnknown = false;
    checkGroup(VeskFileListUtil::groupIdFromVirtualPath(groupIdPath).toULongLong());
}

bool VeskSecurityTeamProxy::isChecking() const
{
    return m_host && !m_reducedFilters.isEmpty() && isTeamSecuritySupported();
}

void VeskSecurityTeamProxy::checkGroup(quint64 groupId)
{
    if (std::exchange(m_currentGroupId, groupId) == groupId) {
        notifyIfSettled();
        return;
    }
    // The host is asked once the location change has been handled, unless another follows first.
    ++m_queuedChecks;
    QMetaObject::invokeMethod(
        this,
        [this, groupId] {
            --m_queuedChecks;
            if (groupId == m_currentGroupId)
                slot_checkSecurityTeamImpl(groupId);
            notifyIfSettled();
        },
        Qt::QueuedConnection);
}

void VeskSecurityTeamProxy::notifyIfSettled()
{
    if (!isCheckPending())
        emit sig_checkFinished();
}

void VeskSecurityTeamProxy::slot_checkSecurityTeamImpl(qulonglong groupId)
{
    if (groupId == 0 || !m_host) {
        setSecurityTeam(false);
        return;
    }

    m_securityValues.clear();
    if (!m_host->queryGroupSecurity(groupId, &m_securityValues))
        m_securityValues.clear();

    const bool isTeam = m_securityValues.value(SecurityKey::SwitchState) == SecuritySwitchOn;
    if (isTeam && m_isSecurityTeam)
        emit sig_securityValuesChanged();
    else
        setSecurityTeam(isTeam);
}

void VeskSecurityTeamProxy::setSecurityTeam(bool isSecurityTeam)
{
    if (std::exchange(m_isSecurityTeam, isSecurityTeam) != isSecurityTeam) {
        emit sig_securityTeamStateChanged(isSecurityTeam,
                                          isSecurityTeam ? m_reducedFilters : m_fullFilters);
    }
}

qint64 VeskSecurityTeamProxy::contactsId() const
{
    return m_securityValues.value(SecurityKey::ContactsId);
}

qint64 VeskSecurityTeamProxy::groupRights() const
{
    return m_securityValues.value(SecurityKey::GroupRights);
}

int VeskSecurityTeamProxy::callerFilterIndex(int row) const
{
    const bool showsFullList = !m_isSecurityTeam || m_callerIndexes.isEmpty();
    return showsFullList ? row + 1 : m_callerIndexes.value(row, -1);
}
