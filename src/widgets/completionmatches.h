#pragma once

#include "veskfilelist/namecolumn.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <memory>

// A list of names that hands over all its names at once, in its order, for a worker to compare.
class OrderedNameList : public QAbstractListModel
{
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // The names as rowCount() and data() tell them.
    virtual OrderedNames orderedNames() const = 0;
};

// The names (edit role) of a one-column list that contain a text, in any letter case, in the list's
// order.
//
// Only as many are looked for as a list of suggestions needs: those it shows and a page more. A
// view that comes to the last of them asks for more (canFetchMore(), fetchMore()), and the pass
// goes on from where it stopped. A pass is made by a worker of the module's pool over a copy of the
// names, taken as the names last changed (from an OrderedNameList without a pass over them; from
// any other list, which is short, by one), and what it finds is added as it is found. A text that
// contains the last one narrows what that found and goes on from where it stopped, so a word typed
// letter by letter passes over the list at most once, and only as far as its matches lie. Any other
// text starts again from the first name; so does a change of the names, after which namesChanged()
// tells the owner. An answer for a text or names that have since changed is dropped. Rows are the
// list's row numbers. Lives on the GUI thread with the list, which it does not own.
class CompletionMatches final : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit CompletionMatches(QObject *parent = nullptr);
    ~CompletionMatches() override;

    void setNames(QAbstractItemModel *names);
    QAbstractItemModel *names() const;

    // Starts a pass for the text, whose first names have been looked at when it returns. At least
    // `atLeast` matches are looked for, where there are as many.
    void find(const QString &text, int atLeast = 0);
    void clear();
    // Whether a pass is under way; one that has found what was asked for waits for fetchMore().
    bool isFinding() const;
    QString text() const;
    // The first match with this name, among those found; -1 when there is none.
    int rowNamed(const QString &name) const;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex &parent) const override;
    void fetchMore(const QModelIndex &parent) override;

    // How many matches a pass looks for beyond those asked for.
    static constexpr int MatchesAhead = 64;

signals:
    // A change of the names is about to drop the matches found, and has dropped them.
    void namesAboutToChange();
    void namesChanged();

private:
    struct Mailbox;

    void restart(const QString &text, int firstRow);
    void narrow(const QString &text);
    void search();
    static void lookAt(const OrderedNames &names, const QString &text, int &row, int end,
                       int wanted, QVector<int> &found);
    // The matches are only called once an answer is on their thread, if they are still there.
    static void findOnWorker(const std::shared_ptr<Mailbox> &mailbox, CompletionMatches *matches,
                             quint64 pass, const OrderedNames &names, const QString &text, int row,
                             int wanted);
    void take(quint64 pass, const QVector<int> &rows, int nextRow, bool isLast);
    void show(int count);
    void onNamesChanged();
    void copyNames();
    QString nameAt(int row) const;

    QPointer<QAbstractItemModel> m_names;
    OrderedNames m_copy; // of the names, as they last changed
    QString m_text;
    int m_nextRow = 0;    // the first name the pass has not looked at
    QVector<int> m_found; // rows of the names, in their order
    int m_shown = 0;      // how many of them the model holds
    int m_wanted = 0;     // how many the pass is to find
    quint64 m_pass = 0;   // of the answer awaited; counts the passes
    bool m_searching = false;
    QTimer m_fetchTimer; // until the pass goes on for fetchMore()
    std::shared_ptr<Mailbox> m_mailbox;
};
