#pragma once

#include <QCompleter>

class CompletionMatches;

// Suggests the names of a list that contain the typed text, in any letter case, in the list's
// order, in a list that looks like a VeskComboBox's. The names are a QStringListModel of its own
// until the owner sets others.
//
// The matching is its own (CompletionMatches), made by a worker and only as far as the list of
// suggestions needs, so that a letter typed among a million names does not hold up the window:
// QCompleter only shows the matches found so far, each a suggestion, and they grow as the pass goes
// on and as the list is scrolled down, keeping the highlighted row. When the names change under a
// list on show, the suggestions are found anew, and the one highlighted stays highlighted if it is
// still among them.
class VeskComboBoxCompleter final : public QCompleter
{
    Q_OBJECT

public:
    explicit VeskComboBoxCompleter(QObject *parent = nullptr);

    // One column of names, which the completer does not own.
    void setNames(QAbstractItemModel *names);
    QAbstractItemModel *names() const;
    // Whether matches for the typed text are still being looked for.
    bool isFinding() const;

    // QCompleter hands each new text to this, and filters the model by what it returns.
    QStringList splitPath(const QString &path) const override;

private:
    void noteHighlightedRow();
    void onMatchesAdded(const QModelIndex &parent, int first);
    void noteHighlightedName();
    void onNamesChanged();

    void highlight(int row);

    CompletionMatches *const m_matches;
    int m_highlightedRow = -1;
    int m_topRow = -1;
    // To be highlighted again once found, after a change of the names.
    mutable QString m_highlightedName;
    int m_rowsToFind = 0;                    // at least, once the names have changed
    mutable bool m_showOnFirstMatch = false; // the text had no match yet when it was typed
};
