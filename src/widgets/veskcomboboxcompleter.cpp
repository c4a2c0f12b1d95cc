#include "veskcomboboxcompleter.h"

#include "veskcomboboxdelegate.h"
#include "veskcomboboxview.h"

#include <QStringListModel>

VeskComboBoxCompleter::VeskComboBoxCompleter(QObject *parent)
    : QCompleter(parent)
{
    setModel(new QStringListModel(this));
    setCaseSensitivity(Qt::CaseInsensitive);
    setFilterMode(Qt::MatchContains);

    auto *list = new VeskComboBoxCompleterView;
    setPopup(list);
    // Only now, since setPopup() installs a delegate of its own.
    list->setItemDelegate(new VeskComboBoxDelegate(list));
}
