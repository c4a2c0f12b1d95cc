#include "completionmatches.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

// A step of a pass ends after this long. How many names that is depends on where they come from, so
// the step is measured rather than counted.
constexpr int MsPerStep = 4;
constexpr int NamesBetweenClockReads = 1024;

} // namespace

CompletionMatches::CompletionMatches(QObject *parent)
    : QAbstractListModel(parent)
{
    m_stepTimer.setSingleShot(true);
    connect(&m_stepTimer, &QTimer::timeout, this, &CompletionMatches::step);
}

void CompletionMatches::setNames(QAbstractItemModel *names)
{
    if (m_names)
        disconnect(m_names, nullptr, this, nullptr);
    m_names = names;
    connect(names, &QAbstractItemModel::modelReset, this, &CompletionMatches::onNamesChanged);
    connect(names, &QAbstractItemModel::layoutChanged, this, &CompletionMatches::onNamesChanged);
    connect(names, &QAbstractItemModel::rowsInserted, this, &CompletionMatches::onNamesChanged);
    connect(names, &QAbstractItemModel::rowsRemoved, this, &CompletionMatches::onNamesChanged);
    connect(names, &QAbstractItemModel::rowsMoved, this, &CompletionMatches::onNamesChanged);
    connect(names, &QAbstractItemModel::dataChanged, this, &CompletionMatches::onNamesChanged);
    onNamesChanged();
}

QAbstractItemModel *CompletionMatches::names() const
{
    return m_names;
}

void CompletionMatches::find(const QString &text, int atLeast)
{
    // An empty text stands for no pass at all, so nothing narrows it.
    if (!m_text.isEmpty() && text.contains(m_text, Qt::CaseInsensitive))
        narrow(text);
    else
        restart(text, 0);
    m_wanted = std::max(atLeast, 0) + MatchesAhead;
    step();
}

void CompletionMatches::clear()
{
    restart({}, nameCount());
}

bool CompletionMatches::isFinding() const
{
    return m_stepTimer.isActive();
}

QString CompletionMatches::text() const
{
    return m_text;
}

int CompletionMatches::rowNamed(const QString &name) const
{
    for (int row = 0; row < m_shown; ++row) {
        if (nameAt(m_found.at(row)) == name)
            return row;
    }
    return -1;
}

int CompletionMatches::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_shown;
}

QVariant CompletionMatches::data(const QModelIndex &index, int role) const
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || index.row() >= m_shown)
        return {};
    return nameAt(m_found.at(index.row()));
}

bool CompletionMatches::canFetchMore(const QModelIndex &parent) const
{
    return !parent.isValid() && !isFinding() && m_nextRow < nameCount();
}

// Views ask from within their own layout, so the pass goes on at the next turn.
void CompletionMatches::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    m_wanted = int(m_found.size()) + MatchesAhead;
    m_stepTimer.start();
}

void CompletionMatches::restart(const QString &text, int firstRow)
{
    beginResetModel();
    m_stepTimer.stop();
    m_text = text;
    m_nextRow = firstRow;
    m_found.clear();
    m_shown = 0;
    endResetModel();
}

// Whatever contains the text contains the last one too: only what that found is looked at again.
void CompletionMatches::narrow(const QString &text)
{
    beginResetModel();
    m_stepTimer.stop();
    m_text = text;
    const auto mismatches = [this](int row) {
        return !nameAt(row).contains(m_text, Qt::CaseInsensitive);
    };
    m_found.erase(std::remove_if(m_found.begin(), m_found.end(), mismatches), m_found.end());
    m_shown = int(m_found.size());
    endResetModel();
}

void CompletionMatches::step()
{
    const int rows = nameCount();
    QElapsedTimer clock;
    clock.start();
    while (m_nextRow < rows && m_found.size() < m_wanted && !clock.hasExpired(MsPerStep)) {
        const int end = std::min(rows, m_nextRow + NamesBetweenClockReads);
        for (; m_nextRow < end && m_found.size() < m_wanted; ++m_nextRow) {
            if (nameAt(m_nextRow).contains(m_text, Qt::CaseInsensitive))
                m_found.append(m_nextRow);
        }
    }
    // Before the rows are shown, so that their receivers know whether more are coming.
    if (m_nextRow < rows && m_found.size() < m_wanted)
        m_stepTimer.start();
    show(m_found.size());
}

void CompletionMatches::show(int count)
{
    if (count == m_shown)
        return;
    beginInsertRows({}, m_shown, count - 1);
    m_shown = count;
    endInsertRows();
}

void CompletionMatches::onNamesChanged()
{
    emit namesAboutToChange();
    clear();
    emit namesChanged();
}

int CompletionMatches::nameCount() const
{
    return m_names ? m_names->rowCount() : 0;
}

// The names may have gone, or have changed since the pass started; namesChanged() comes next.
QString CompletionMatches::nameAt(int row) const
{
    return m_names ? m_names->index(row, 0).data(Qt::EditRole).toString() : QString();
}
