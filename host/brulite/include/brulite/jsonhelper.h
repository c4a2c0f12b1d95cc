#pragma once

#include <QJsonArray>
#include <QJsonObject>

// Text that is not JSON of the kind asked for gives an empty result.
namespace JsonHelper {

QJsonObject convertStringToQJson(const QString &text);
QJsonArray convertByteArrayToQJsonArray(const QByteArray &utf8);

} // namespace JsonHelper
