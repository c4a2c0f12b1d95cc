#pragma once

#include <QCompleter>

// Suggests the entries of its model that contain the typed text, in any letter case, in a list that
// looks like a VeskComboBox's. The model is a QStringListModel of its own until the owner sets
// another.
class VeskComboBoxCompleter final : public QCompleter
{
    Q_OBJECT

public:
    explicit VeskComboBoxCompleter(QObject *parent = nullptr);
};
