#include "completionmatches.h"

#include <QElapsedTimer>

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

void CompletionMatches::find(const QString &text)
{
    restart(text, 0);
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

void CompletionMatches::step()
{
    const int rows = nameCount();
    QElapsedTimer clock;
    clock.start();
    while (m_nextRow < rows && !clock.hasExpired(MsPerStep)) {
        const int end = std::min(rows, m_nextRow + NamesBetweenClockReads);
        for (; m_nextRow < end; ++m_nextRow) {
            if (nameAt(m_nextRow).contains(m_text, Qt::CaseInsensitive))
                m_found.append(m_nextRow);
        }
    }
    const bool done = m_nextRow >= rows;
    if (done || m_shown == 0 || m_found.size() >= 2 * m_shown)
        show(m_found.size());
    if (!done)
        m_stepTimer.start();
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
