/*
 * Parses UTF-8 JSON text; malformed input, or a root of the other kind, gives an empty result.
 */
#include <brulite/jsonhelper.h>

#include <QJsonDocument>

namespace JsonHelper {

QJsonObject convertStringToQJson(const QString &text)
{
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

QJsonArray convertByteArrayToQJsonArray(const QByteArray &utf8)
{
    return QJsonDocument::fromJson(utf8).array();
}

} // namespace JsonHelper
