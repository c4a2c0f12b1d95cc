/*
 * Copies from a list what filtering and sorting need, then works out the shown order from that
 * copy alone. RowSnapshot::take() goes over the rows in stages: keys first, then texts if the keys
 * cannot be compared by themselves, then the names to test if a filter is in force. holds() tells
 * whether a row still agrees with what was taken. orderRows() filters, ranks and sorts, and
 * positionsOf() turns the result round to map source rows to shown ones.
 */
#include "rowpass.h"

#include <QSet>

#include <algorithm>

namespace {

bool operator==(const RowOrder::Key &a, const RowOrder::Key &b)
{
    return a.value == b.value && a.accessed == b.accessed && a.series == b.series
           && a.group == b.group && a.sortable == b.sortable && a.folder == b.folder
           && a.file == b.file && a.title == b.title;
}

bool sharesOneSeries(const std::vector<RowOrder::Key> &keys)
{
    // With one series for all, any two values can be compared and no texts are needed. On an empty
    // list the lambda is not run, so front() is not reached.
    return std::all_of(keys.cbegin(), keys.cend(), [&](const RowOrder::Key &key) {
        return key.series != 0 && key.series == keys.front().series;
    });
}

std::vector<bool> acceptedRows(const RowSnapshot &snapshot)
{
    const int rows = int(snapshot.keys.size());
    std::vector<bool> accepted(rows, true);
    if (snapshot.filter.passesAll())
        return accepted;

    QSet<int> groupsShown;
    for (int row = 0; row < rows; ++row) {
        const RowOrder::Key &key = snapshot.keys[row];
        // Whether a title is shown depends on rows that may come after it, so titles wait for the
        // second pass.
        if (key.title)
            continue;
        // The PDF flags are taken only while PDF files are hidden. An empty list means that none
        // is to be hidden.
        const bool pdf = !snapshot.pdf.empty() && snapshot.pdf[row];
        accepted[row] = snapshot.filter.accepts(key.folder, pdf, snapshot.testedNames.at(row));
        if (accepted[row])
            groupsShown.insert(key.group);
    }
    // A group's title stands only over rows that are shown.
    for (int row = 0; row < rows; ++row) {
        if (snapshot.keys[row].title)
            accepted[row] = groupsShown.contains(snapshot.keys[row].group);
    }
    return accepted;
}

} // namespace

RowSnapshot::RowSnapshot(const RowOrder &order, const RowFilter &filter, int rows)
    : order(order)
    , filter(filter)
{
    keys.reserve(rows);
    if (filter.hidesPdf())
        pdf.reserve(rows);
}

RowSnapshot RowSnapshot::of(const FileInfoList &rows, const RowOrder &order,
                            const RowFilter &filter)
{
    RowSnapshot snapshot(order, filter, rows.size());
    snapshot.take(rows, QDeadlineTimer::Forever);
    return snapshot;
}

// Returns false when the deadline passed before the last stage was done. A further call with the
// same list goes on from the stage and row reached, and does not read again what was already
// taken.
bool RowSnapshot::take(const FileInfoList &rows, const QDeadlineTimer &deadline)
{
    // A look at the clock costs more than a row.
    constexpr int RowsBetweenLooks = 4096;
    const bool withPdf = filter.hidesPdf();
    while (m_stage != Stage::Done) {
        // Ten thousand rows are taken in batches that end at 4096, 8192 and 10000. The clock is
        // looked at after a batch, so even an expired deadline lets each call make progress.
        const int end = std::min<int>(rows.size(), m_next + RowsBetweenLooks);
        for (; m_next < end; ++m_next) {
            const FileInfo &row = rows.at(m_next);
            if (m_stage == Stage::Keys) {
                keys.push_back(order.keyOf(row));
                if (withPdf)
                    pdf.push_back(RowFilter::isPdf(row));
            } else if (m_stage == Stage::Texts) {
                texts.append(order.textOf(row));
            } else {
                testedNames.append(RowFilter::testedName(row));
            }
        }
        if (m_next == rows.size())
            finishStage();
        if (deadline.hasExpired())
            break;
    }
    return m_stage == Stage::Done;
}

void RowSnapshot::finishStage()
{
    m_next = 0;
    // The stage tested here is the one just finished. Keys can lead to any later stage, Texts to
    // Names or Done, and Names only to Done.
    if (m_stage == Stage::Keys && (order.ranksTexts() || !sharesOneSeries(keys))) {
        m_stage = Stage::Texts;
        texts.reserve(int(keys.size()));
    } else if (m_stage != Stage::Names && !filter.passesAll()) {
        m_stage = Stage::Names;
        testedNames.reserve(int(keys.size()));
    } else {
        m_stage = Stage::Done;
    }
}

bool RowSnapshot::holds(const FileInfoList &rows, int row) const
{
    const FileInfo &item = rows.at(row);
    // A list that does not reach this row, because its stage has not come so far or was not
    // needed, has no say. Texts are compared by shared data and not by characters, which takes the
    // same time for any length; a text that was set anew may count as changed even if it reads the
    // same.
    return (row >= int(keys.size()) || keys[row] == order.keyOf(item))
           && (row >= texts.size() || texts.at(row).isSharedWith(order.textOf(item)))
           && (row >= int(pdf.size()) || pdf[row] == RowFilter::isPdf(item))
           && (row >= testedNames.size()
               || testedNames.at(row).isSharedWith(RowFilter::testedName(item)));
}

RowPermutation orderRows(const RowSnapshot &snapshot)
{
    const std::vector<bool> accepted = acceptedRows(snapshot);
    // Texts are ranked into a copy of the keys, so that the keys stay what was taken.
    std::vector<RowOrder::Key> ranked;
    if (!snapshot.texts.isEmpty()) {
        ranked = snapshot.keys;
        snapshot.order.rank(ranked, snapshot.texts);
    }
    const std::vector<RowOrder::Key> &keys = ranked.empty() ? snapshot.keys : ranked;

    RowPermutation permutation;
    const int rows = int(keys.size());
    permutation.shown.reserve(int(std::count(accepted.cbegin(), accepted.cend(), true)));
    for (int row = 0; row < rows; ++row) {
        if (accepted[row])
            permutation.shown.append(row);
    }
    // Stable, and so safe, even where records make the fixed layer contradict itself, such as a
    // group whose rows are older than those of a group below it.
    const RowOrder &order = snapshot.order;
    // The keys are indexed by source row, and the row numbers themselves settle ties.
    std::stable_sort(permutation.shown.begin(), permutation.shown.end(),
                     [&](int a, int b) { return order.precedes(keys[a], a, keys[b], b); });
    permutation.positions = positionsOf(permutation.shown, rows);
    return permutation;
}

QVector<int> positionsOf(const QVector<int> &shown, int sourceRows)
{
    // Shown rows 2, 0 of a source of three rows give the positions 1, -1, 0, where -1 stands for a
    // row that is not shown.
    QVector<int> positions(sourceRows, -1);
    // Those who hear of a change of the source before the proxy may ask while the shown rows still
    // name rows that have gone.
    for (int row = 0; row < shown.size(); ++row) {
        if (shown[row] < sourceRows)
            positions[shown[row]] = row;
    }
    return positions;
}
