#include "dialoghost.h"

#include <brulite/vxloggerlite.h>
#include <vyn/profile.h>

namespace {
constexpr char LogTag[] = "veskhost";
}

void DialogHost::requestEncryption(int *takenOver)
{
    *takenOver = vyn::Profile::instance().option("host/encrypt", true).toBool();
    VxLoggerLite::writeInfo(LogTag, QString("encryption requested, answer %1").arg(*takenOver));
}

bool DialogHost::queryGroupSecurity(quint64 groupId, SecurityValues *values)
{
    const vyn::Profile &profile = vyn::Profile::instance();
    const QStringList answer = profile
                                   .option("securityTeams/" + QString::number(groupId),
                                           profile.option("securityTeams/default"))
                                   .toStringList();
    if (answer.isEmpty())
        return false;

    *values = {{SecurityKey::SwitchState, answer.value(0).toLongLong()},
               {SecurityKey::ContactsId, answer.value(1).toLongLong()},
               {SecurityKey::GroupRights, answer.value(2).toLongLong()}};
    return true;
}

void DialogHost::setSecurityTeamValues(const SecurityValues &values)
{
    QString text = "security team";
    for (auto entry = values.cbegin(); entry != values.cend(); ++entry)
        text += QString(" %1=%2").arg(entry.key()).arg(entry.value());
    VxLoggerLite::writeInfo(LogTag, text);
}
