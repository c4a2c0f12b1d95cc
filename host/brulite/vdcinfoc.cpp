/*
 * Writes a statistics event to the log as its name and its fields in JSON; the unnamed arguments
 * have no effect.
 */
#include <brulite/vdcinfoc.h>

#include <brulite/vxloggerlite.h>

#include <QJsonDocument>
#include <QJsonObject>

void VDcInfoC::postGeneralEvent(const QString &eventName, const QHash<QString, QString> &fields,
                                int, int, ProbabilityClass, bool)
{
    QJsonObject object;
    for (auto field = fields.cbegin(); field != fields.cend(); ++field)
        object.insert(field.key(), field.value());
    // The compact form has no line breaks, which keeps the event on one line.
    const QByteArray json = QJsonDocument(object).toJson(QJsonDocument::Compact);
    VxLoggerLite::writeInfo("statistics", eventName + ' ' + QString::fromUtf8(json));
}
