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
    connect(m_matches, &CompletionMatches::namesAboutToChange, this,
            &VeskComboBoxCompleter::noteHighlightedName);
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
    m_highlightedName.clear();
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
    if (!m_highlightedName.isEmpty()) {
        m_highlightedRow = m_matches->rowNamed(m_highlightedName);
        if (m_highlightedRow >= 0 || !m_matches->isFinding())
            m_highlightedName.clear();
    }
    if (m_highlightedRow >= 0)
        highlight(m_highlightedRow);
    if (m_topRow > 0)
        list->scrollTo(completionModel()->index(m_topRow, 0), QAbstractItemView::PositionAtTop);
    if (first == 0 && std::exchange(m_showOnFirstMatch, false) && widget() && widget()->hasFocus())
        complete();
}

void VeskComboBoxCompleter::highlight(int row)
{
    popup()->selectionModel()->setCurrentIndex(
        completionModel()->index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

void VeskComboBoxCompleter::noteHighlightedName()
{
    QAbstractItemView *list = popup();
    const QModelIndex highlighted = list->currentIndex();
    const int lastShown = list->indexAt(list->viewport()->rect().bottomLeft()).row();
    m_highlightedName = list->isVisible() ? highlighted.data(Qt::EditRole).toString() : QString();
    m_rowsToFind = std::max(highlighted.row(), lastShown) + 1;
}

// The suggestions on show follow the names, looked for at least as far as the list had been
// scrolled; hidden ones are looked for again at the next letter.
void VeskComboBoxCompleter::onNamesChanged()
{
    m_showOnFirstMatch = false;
    m_highlightedRow = m_topRow = -1;
    if (popup()->isVisible())
        m_matches->find(completionPrefix(), m_rowsToFind);
    else
        m_highlightedName.clear();
}
