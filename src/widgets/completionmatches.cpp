#include "completionmatches.h"

#include "common/answerbox.h"
#include "common/backgroundpool.h"

#include <QStringListModel>

#include <algorithm>
#include <utility>

namespace {

// A worker hands over what it has found after so many names, so that the first matches of a long
// list show while it goes on, and a pass that a later text made stale ends soon.
constexpr int NamesPerAnswer = 32'768;
// Looked at on the GUI thread as a text is typed, before a worker goes on.
constexpr int NamesAtOnce = 2048;

} // namespace

// Where a worker leaves what it found, and the pass that is awaited. Shared by the matches and
// their workers.
struct CompletionMatches::Mailbox
{
    explicit Mailbox(CompletionMatches *matches)
        : answers(matches)
    {}

    AnswerBox answers;
    QAtomicInteger<quint64> pass = 0; // a worker on another gives up
};

CompletionMatches::CompletionMatches(QObject *parent)
    : QAbstractListModel(parent)
    , m_mailbox(std::make_shared<Mailbox>(this))
{
    m_fetchTimer.setSingleShot(true);
    connect(&m_fetchTimer, &QTimer::timeout, this, &CompletionMatches::search);
}

CompletionMatches::~CompletionMatches()
{
    m_mailbox->answers.close();
    // Once the list's rows have gone, this may be the last to hold a million names.
    OrderedNames::release(std::exchange(m_copy, {}));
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
    search();
}

void CompletionMatches::clear()
{
    restart({}, m_copy.size());
}

bool CompletionMatches::isFinding() const
{
    return m_searching || m_fetchTimer.isActive();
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
    return !parent.isValid() && !isFinding() && m_nextRow < m_copy.size();
}

// Views ask from within their own layout, so the pass goes on at the next turn.
void CompletionMatches::fetchMore(const QModelIndex &parent)
{
    if (!canFetchMore(parent))
        return;
    m_wanted = int(m_found.size()) + MatchesAhead;
    m_fetchTimer.start();
}

// Any answer on its way is for another text or other names.
void CompletionMatches::restart(const QString &text, int firstRow)
{
    beginResetModel();
    m_fetchTimer.stop();
    m_searching = false;
    m_mailbox->pass.storeRelaxed(++m_pass);
    m_text = text;
    m_nextRow = firstRow;
    m_found.clear();
    m_shown = 0;
    endResetModel();
}

// Whatever contains the text contains the last one too: only what that found is looked at again,
// and the pass goes on from where it had come.
void CompletionMatches::narrow(const QString &text)
{
    beginResetModel();
    m_fetchTimer.stop();
    m_searching = false;
    m_mailbox->pass.storeRelaxed(++m_pass);
    m_text = text;
    const auto mismatches = [this](int row) {
        return !nameAt(row).contains(m_text, Qt::CaseInsensitive);
    };
    m_found.erase(std::remove_if(m_found.begin(), m_found.end(), mismatches), m_found.end());
    m_shown = int(m_found.size());
    endResetModel();
}

// The first names are looked at at once, as few as take a fraction of a millisecond, so that a text
// whose matches lie early, or a short list, shows them as it is typed; a worker goes on from there.
void CompletionMatches::search()
{
    const int rows = m_copy.size();
    const int wanted = m_wanted - int(m_found.size());
    QVector<int> found;
    lookAt(m_copy, m_text, m_nextRow, std::min(rows, m_nextRow + NamesAtOnce), wanted, found);
    m_searching = m_nextRow < rows && found.size() < wanted;
    if (m_searching) {
        m_mailbox->pass.storeRelaxed(++m_pass);
        BackgroundPool::start([mailbox = m_mailbox, matches = this, names = m_copy, text = m_text,
                               row = m_nextRow, left = wanted - int(found.size()),
                               pass = m_pass]() mutable {
            findOnWorker(mailbox, matches, pass, names, text, row, left);
        });
    }
    m_found += found;
    show(int(m_found.size()));
}

void CompletionMatches::lookAt(const OrderedNames &names, const QString &text, int &row, int end,
                               int wanted, QVector<int> &found)
{
    for (; row < end && found.size() < wanted; ++row) {
        if (names.at(row).contains(text, Qt::CaseInsensitive))
            found.append(row);
    }
}

void CompletionMatches::findOnWorker(const std::shared_ptr<Mailbox> &mailbox,
                                     CompletionMatches *matches, quint64 pass,
                                     const OrderedNames &names, const QString &text, int row,
                                     int wanted)
{
    const int rows = names.size();
    while (true) {
        QVector<int> found;
        lookAt(names, text, row, std::min(rows, row + NamesPerAnswer), wanted, found);
        const bool isLast = row >= rows || found.size() >= wanted;
        if (mailbox->pass.loadRelaxed() != pass)
            return;
        if (!found.isEmpty() || isLast) {
            mailbox->answers.post(
                [matches, pass, found, row, isLast] { matches->take(pass, found, row, isLast); });
        }
        if (isLast)
            return;
        wanted -= int(found.size());
    }
}

void CompletionMatches::take(quint64 pass, const QVector<int> &rows, int nextRow, bool isLast)
{
    if (pass != m_pass)
        return;
    m_found += rows;
    m_nextRow = nextRow;
    // Before the rows are shown, so that their receivers know whether more are coming.
    if (isLast)
        m_searching = false;
    show(int(m_found.size()));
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
    copyNames();
    clear();
    emit namesChanged();
}

// A list that cannot hand over its names is a short one, read once.
void CompletionMatches::copyNames()
{
    OrderedNames::release(std::exchange(m_copy, {}));
    if (const auto *ordered = qobject_cast<const OrderedNameList *>(m_names.data())) {
        m_copy = ordered->orderedNames();
    } else if (const auto *list = qobject_cast<const QStringListModel *>(m_names.data())) {
        m_copy = {NameColumn::of(list->stringList()), {}, false};
    } else {
        QStringList names;
        for (int row = 0, rows = m_names ? m_names->rowCount() : 0; row < rows; ++row)
            names.append(m_names->index(row, 0).data(Qt::EditRole).toString());
        m_copy = {NameColumn::of(names), {}, false};
    }
}

// The names as the pass read them.
QString CompletionMatches::nameAt(int row) const
{
    return row < m_copy.size() ? m_copy.at(row) : QString();
}
