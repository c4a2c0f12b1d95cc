#include "shownnamesmodel.h"

#include "vesksortfilterproxymodel.h"

#include <QElapsedTimer>
#include <QThreadPool>

#include <algorithm>

namespace {

// Shorter lists are read through the proxy.
constexpr int NamesWorthACopy = 1000;
// A step of the copy ends after this long. How many names that is depends on where in memory they
// lie, so the step is measured rather than counted.
constexpr int MsPerStep = 4;
constexpr int NamesBetweenClockReads = 4096;
// Fewer than this are dropped at once.
constexpr int ManyNames = 100'000;

// Dropping a million names takes milliseconds, spent by a worker of the application's pool, which
// the application waits for before it ends. The names are shared by atomic counts, so any thread
// may drop the last of them. A short list goes at once.
void release(QStringList &names)
{
    if (names.size() < ManyNames) {
        names.clear();
        return;
    }
    QThreadPool::globalInstance()->start(
        [doomed = std::exchange(names, {})]() mutable { doomed = QStringList(); });
}

} // namespace

ShownNamesModel::ShownNamesModel(const VeskSortFilterProxyModel *rows, QObject *parent)
    : QAbstractListModel(parent)
    , m_rows(rows)
{
    m_copyTimer.setSingleShot(true);
    connect(&m_copyTimer, &QTimer::timeout, this, &ShownNamesModel::copyStep);
}

ShownNamesModel::~ShownNamesModel()
{
    dropCopy();
}

int ShownNamesModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rowCount;
}

QVariant ShownNamesModel::data(const QModelIndex &index, int role) const
{
    const int row = index.row();
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || row < 0 || row >= m_rowCount)
        return {};
    if (m_names)
        return m_names->at(row);
    return row < m_copied.size() ? m_copied.at(row) : nameAt(row);
}

void ShownNamesModel::refresh()
{
    beginResetModel();
    m_rowCount = m_rows->rowCount();
    dropCopy();
    endResetModel();
    if (m_rowCount > NamesWorthACopy)
        m_copyTimer.start();
    else
        m_copyTimer.stop();
}

// Until the next refresh() the proxy may hold fewer rows than were announced.
QString ShownNamesModel::nameAt(int row) const
{
    return row < m_rows->rowCount() ? m_rows->itemAt(row).fileName : QString();
}

void ShownNamesModel::dropCopy()
{
    if (m_names)
        release(*m_names);
    m_names.reset();
    release(m_copied);
}

void ShownNamesModel::stopCopying()
{
    m_copyTimer.stop();
}

void ShownNamesModel::copyStep()
{
    QElapsedTimer clock;
    clock.start();
    while (!m_names && !clock.hasExpired(MsPerStep))
        takeNames(std::min(m_rowCount, int(m_copied.size()) + NamesBetweenClockReads));
    if (!m_names)
        m_copyTimer.start();
}

// Goes on with the copy as far as that row; once it has all rows, the names are the copy.
void ShownNamesModel::takeNames(int until)
{
    if (m_copied.isEmpty())
        m_copied.reserve(m_rowCount);
    const int rows = std::min(until, m_rows->rowCount());
    for (int row = int(m_copied.size()); row < rows; ++row)
        m_copied.append(m_rows->itemAt(row).fileName);
    while (m_copied.size() < until)
        m_copied.append(QString());
    if (m_copied.size() == m_rowCount)
        m_names = std::exchange(m_copied, {});
}
