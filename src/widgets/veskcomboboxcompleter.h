#pragma once

#include <QCompleter>

// Suggests the entries of its QStringListModel that contain the typed text, in any letter case, in
// a list that looks like a VeskComboBox's.
class VeskComboBoxCompleter final : public QCompleter
{
    Q_OBJECT

public:
    explicit VeskComboBoxCompleter(QObject *parent = nullptr);
};
