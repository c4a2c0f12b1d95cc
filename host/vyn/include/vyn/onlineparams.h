#pragma once

#include <QString>
#include <QVariant>

namespace vyn::onlineparams {

// Reads a parameter that the product's servers hand out. False, with value left alone, when there
// is no such parameter.
bool getParam_extra(const QString &group, const QString &key, QVariant &value);

} // namespace vyn::onlineparams
