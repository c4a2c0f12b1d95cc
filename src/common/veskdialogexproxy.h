#pragma once

#include <QMap>
#include <QVariant>

// The parameter store: a dialog's options and results while it runs, by the keys of DialogKey.
// A caller's option is its text as given, or a default; a result has its writer's type.
class VeskDialogExProxy
{
public:
    virtual ~VeskDialogExProxy() = default;

    // Invalid when the key is absent.
    QVariant value(const QString &key) const;

    // Stores defaultValue in place of an empty text or an empty string list.
    void setValue(const QString &key, const QVariant &value, const QVariant &defaultValue = {});

protected:
    void clear();

private:
    QMap<QString, QVariant> m_params;
};
