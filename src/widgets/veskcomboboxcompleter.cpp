#include "veskcomboboxcompleter.h"

#include "completionmatches.h"
#include "veskcomboboxdelegate.h"
#include "veskcomboboxview.h"

#include <QAbstractItemView>
#include <QStringListModel>

#include <utility>

VeskComboBoxCompleter::VeskComboBoxCompleter(QObject *parent)
    : QCompleter(parent)
    , m_matches(new CompletionMatches(this))
{
    m_matches->setNames(new QStringListModel(this));
    setModel(m_matches);
    // A QComboBox compares the typed text with its items in the completer's letter case.
    setCaseSensitivity(Qt::CaseInsensitive);

    auto *list = new VeskComboBoxCompleterView;
    setPopup(list);
    // Only now, since setPopup() installs a delegate of its own.
    list->setItemDelegate(new VeskComboBoxDelegate(list));

    // After setModel(), so that QCompleter has taken the new rows in before these run.
    connect(m_matches, &QAbstractItemModel::rowsAboutToBeInserted, this,
            &VeskComboBoxCompleter::noteHighlightedRow);
    connect(m_matches, &QAbstractItemModel::rowsInserted, this,
            &VeskComboBoxCompleter::onMatchesAdded);
    connect(m_matches, &CompletionMatches::namesChanged, this,
            &VeskComboBoxCompleter::onNamesChanged);
}

void VeskComboBoxCompleter::setNames(QAbstractItemModel *names)
{
    m_matches->setNames(names);
}

QAbstractItemModel *VeskComboBoxCompleter::names() const
{
    return m_matches->names();
}

bool VeskComboBoxCompleter::isFinding() const
{
    return m_matches->isFinding();
}

// Every match is a suggestion: an empty text is one that QCompleter finds in every row, without
// reading any.
QStringList VeskComboBoxCompleter::splitPath(const QString &path) const
{
    m_matches->find(path);
    m_showOnFirstMatch = m_matches->rowCount() == 0 && m_matches->isFinding();
    return {QString()};
}

void VeskComboBoxCompleter::noteHighlightedRow()
{
    m_highlightedRow = popup()->currentIndex().row();
    m_topRow = popup()->isVisible() ? popup()->indexAt({}).row() : -1;
}

// QCompleter starts its rows afresh whenever the model grows, and its list forgets the row it had
// and where it was scrolled to.
void VeskComboBoxCompleter::onMatchesAdded(const QModelIndex &parent, int first)
{
    if (parent.isValid())
        return;
    QAbstractItemView *list = popup();
    if (m_highlightedRow >= 0) {
        list->selectionModel()->setCurrentIndex(completionModel()->index(m_highlightedRow, 0),
                                                QItemSelectionModel::Select
                                                    | QItemSelectionModel::Rows);
    }
    if (m_topRow > 0)
        list->scrollTo(completionModel()->index(m_topRow, 0), QAbstractItemView::PositionAtTop);
    if (first == 0 && std::exchange(m_showOnFirstMatch, false) && widget() && widget()->hasFocus())
        complete();
}

// The suggestions on show follow the names; hidden ones are looked for again at the next letter.
void VeskComboBoxCompleter::onNamesChanged()
{
    m_showOnFirstMatch = false;
    if (popup()->isVisible())
        m_matches->find(completionPrefix());
}
