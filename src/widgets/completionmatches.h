#pragma once

#include <QAbstractListModel>
#include <QPointer>
#include <QTimer>
#include <QVector>

// The names (edit role) of a one-column list that contain a text, in any letter case, in the list's
// order.
//
// A pass over a long list is made a step at a time, each a few milliseconds long, while the event
// loop is idle: what the first step finds is shown at once, and the rest is added as it is found,
// each time the matches not yet shown are as many as those shown, so that a view that lays out all
// its rows does so a few times only. A new text drops the pass under way; so does a change of the
// names, after which namesChanged() tells the owner. Rows are the list's row numbers, so the names
// themselves are never copied. Lives on the GUI thread with the list, which it does not own.
class CompletionMatches final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CompletionMatches(QObject *parent = nullptr);

    void setNames(QAbstractItemModel *names);
    QAbstractItemModel *names() const;

    // Starts a pass for the text, whose first step is over when it returns.
    void find(const QString &text);
    void clear();
    bool isFinding() const;
    QString text() const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

signals:
    void namesChanged();

private:
    void restart(const QString &text, int firstRow);
    void step();
    void show(int count);
    void onNamesChanged();
    int nameCount() const;
    QString nameAt(int row) const;

    QPointer<QAbstractItemModel> m_names;
    QString m_text;
    int m_nextRow = 0;    // the first name the pass has not looked at
    QVector<int> m_found; // rows of the names, in their order
    int m_shown = 0;      // how many of them the model holds
    QTimer m_stepTimer;   // runs between two steps of a pass
};
