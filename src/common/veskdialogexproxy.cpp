/*
 * Holds a dialog's values by key and swaps an empty text or list for its default on storing.
 */
#include "veskdialogexproxy.h"

#include <QStringList>

namespace {

bool isEmptyTextOrList(const QVariant &value)
{
    switch (value.userType()) {
    case QMetaType::QString:
        return value.toString().isEmpty();
    case QMetaType::QStringList:
        return value.toStringList().isEmpty();
    default:
        return false;
    }
}

} // namespace

QVariant VeskDialogExProxy::value(const QString &key) const
{
    return m_params.value(key);
}

void VeskDialogExProxy::setValue(const QString &key, const QVariant &value,
                                 const QVariant &defaultValue)
{
    // Invalid, false and zero values are stored as they are; without a default, an empty text
    // becomes an invalid value.
    m_params.insert(key, isEmptyTextOrList(value) ? defaultValue : value);
}

void VeskDialogExProxy::clear()
{
    m_params.clear();
}
