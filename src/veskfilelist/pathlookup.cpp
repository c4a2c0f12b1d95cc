#include "pathlookup.h"

#include "common/backgroundpool.h"
#include "util/localpaths.h"

#include <platform/threads.h>

#include <QHash>

#include <algorithm>
#include <future>
#include <vector>

namespace {

// Stretches of a long list that are looked up at once.
constexpr int RowsPerStretch = 50'000;
constexpr int MostStretches = 4;

int mostStretches()
{
    return std::min(MostStretches, platform::coresBesideTheWindow());
}

// Beyond these a look-up is no longer cheap.
constexpr int MostRuns = 256;
constexpr int MostMoves = 256;

// What follows the last separator of a local path ("\\server\\share" has "\\"). A name that holds a
// separator is keyed by what follows it alike in the row and in the path asked for, which is all
// that the look-up needs: every row found is checked against the whole path.
QStringView lastElement(QStringView path)
{
    for (qsizetype at = path.size() - 1; at >= 0; --at) {
        if (path.at(at) == u'/' || path.at(at) == u'\\')
            return path.mid(at + 1);
    }
    return path;
}

uint nameKey(QStringView name)
{
    return qHash(name);
}

// Cloud names compare ignoring case.
uint cloudNameKey(const QString &name)
{
    return qHash(name.toCaseFolded());
}

// The path of a listed row ends in its file name, so its key needs no path made: most often it is
// the key of the name itself.
uint pathKey(const FileInfo &row, uint nameKey)
{
    if (!row.derivesFilePath())
        return ::nameKey(lastElement(row.filePath()));
    const QStringView last = lastElement(row.fileName);
    return last.size() == row.fileName.size() ? nameKey : ::nameKey(last);
}

// A name as the list compares it: exactly in a local row, ignoring case in any other.
bool isNamed(const FileInfo &row, const QString &rowName, const QString &name)
{
    return rowName.compare(name, row.kind & LocalMask ? Qt::CaseSensitive : Qt::CaseInsensitive)
           == 0;
}

// The texts are shared with the row's, not copied.
template <typename KeptPath>
KeptPath keptPathOf(const FileInfo &row)
{
    if (!(row.kind & LocalMask))
        return {};
    if (row.derivesFilePath())
        return {row.fileName, row.path, true};
    return {row.filePath(), {}, false};
}

// As haveSamePath() compares two rows. The rows of one listing share their folder's text.
template <typename KeptPath>
bool hasKeptPath(const FileInfo &row, const KeptPath &kept)
{
    if (!(row.kind & LocalMask) || kept.name.isNull())
        return false;
    if (kept.derived && row.derivesFilePath()) {
        return row.fileName == kept.name
               && (row.path.isSharedWith(kept.folder) || row.path == kept.folder);
    }
    return row.hasFilePath(kept.derived ? VeskFileListUtil::childPath(kept.folder, kept.name)
                                        : kept.name);
}

} // namespace

// A long list is looked up in stretches, each by a thread of its own and each a run of its own.
PathLookup PathLookup::of(const FileInfoList &rows)
{
    const int stretches = std::clamp(int(rows.size() / RowsPerStretch), 1, mostStretches());
    const int length = int(rows.size()) / stretches + 1;
    std::vector<std::future<PathLookup>> parts;
    std::future<NameColumn> names =
        std::async(std::launch::async, [&rows] { return NameColumn::of(rows); });
    for (int first = length; first < rows.size(); first += length) {
        const int last = std::min(first + length, int(rows.size())) - 1;
        parts.push_back(
            std::async(std::launch::async, [&rows, first, last] { return of(rows, first, last); }));
    }
    PathLookup lookup = of(rows, 0, std::min(length, int(rows.size())) - 1);
    for (std::future<PathLookup> &part : parts)
        lookup.add(part.get());
    lookup.m_names = names.get();
    return lookup;
}

void PathLookup::shift(int rows)
{
    for (Run &run : m_runs)
        run.offset += rows;
}

PathLookup PathLookup::of(const FileInfoList &rows, int first, int last)
{
    PathLookup lookup;
    if (first > last)
        return lookup;
    Run run;
    run.offset = first;
    run.entries.reserve(last - first + 1);
    run.keptPaths.reserve(last - first + 1);
    for (int row = first; row <= last; ++row) {
        const FileInfo &info = rows.at(row);
        run.keptPaths.append(keptPathOf<KeptPath>(info));
        const bool isLocal = info.kind & LocalMask;
        const bool showsItsName =
            info.displayName.isSharedWith(info.fileName) || info.displayName == info.fileName;
        const uint named = isLocal ? nameKey(info.fileName) : cloudNameKey(info.fileName);
        const uint key = isLocal ? pathKey(info, named) : named;
        const uint shown = showsItsName ? named
                           : isLocal    ? nameKey(info.displayName)
                                        : cloudNameKey(info.displayName);
        run.entries.append({key, row - first});
        if (named != key)
            run.entries.append({named, row - first});
        if (shown != key && shown != named)
            run.entries.append({shown, row - first});
    }
    std::sort(run.entries.begin(), run.entries.end());
    lookup.m_runs.append(std::move(run));
    return lookup;
}

void PathLookup::release(PathLookup lookup)
{
    constexpr int ManyRows = 10'000;
    int rows = 0;
    for (const Run &run : std::as_const(lookup.m_runs))
        rows += run.keptPaths.size();
    if (rows >= ManyRows)
        BackgroundPool::start([doomed = std::move(lookup)]() mutable { doomed = {}; });
}

void PathLookup::add(PathLookup &&other)
{
    if (m_forgotten || other.m_forgotten) {
        forget();
        return;
    }
    for (Run &run : other.m_runs) {
        run.moves = m_moves.size();
        m_runs.append(std::move(run));
    }
    if (m_runs.size() > MostRuns)
        forget();
}

void PathLookup::note(int first, int count)
{
    if (isEmpty())
        return;
    m_moves.append({first, count});
    if (m_moves.size() > MostMoves)
        forget();
}

void PathLookup::forget()
{
    *this = {};
    m_forgotten = true;
}

// -1 for a row that went.
int PathLookup::rowNow(const Run &run, int row) const
{
    for (int move = run.moves; move < m_moves.size() && row >= 0; ++move) {
        const auto [first, count] = m_moves.at(move);
        if (row < first)
            continue;
        if (count < 0 && row < first - count)
            row = -1;
        else
            row += count;
    }
    return row;
}

template <typename Matches>
QVector<int> PathLookup::rowsWhere(const FileInfoList &rows, std::initializer_list<uint> hashes,
                                   const Matches &matches) const
{
    QVector<int> found;
    for (const uint hash : hashes) {
        for (const Run &run : m_runs) {
            auto entry =
                std::lower_bound(run.entries.cbegin(), run.entries.cend(), std::pair(hash, -1));
            for (; entry != run.entries.cend() && entry->first == hash; ++entry) {
                const int row = rowNow(run, run.offset + entry->second);
                if (row >= 0 && row < rows.size() && matches(rows.at(row)))
                    found.append(row);
            }
        }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

QVector<int> PathLookup::rowsOf(const FileInfoList &rows, const QString &path) const
{
    return rowsWhere(rows, {nameKey(lastElement(path))}, [&path](const FileInfo &row) {
        return (row.kind & LocalMask) && row.hasFilePath(path);
    });
}

QVector<int> PathLookup::rowsNamed(const FileInfoList &rows, const QString &name) const
{
    return rowsWhere(rows, {nameKey(name), cloudNameKey(name)},
                     [&name](const FileInfo &row) { return isNamed(row, row.fileName, name); });
}

QVector<int> PathLookup::rowsShownAs(const FileInfoList &rows, const QString &displayName) const
{
    return rowsWhere(
        rows, {nameKey(displayName), cloudNameKey(displayName)},
        [&displayName](const FileInfo &row) { return isNamed(row, row.displayName, displayName); });
}

// A listed row is matched by its folder and name, so no path is made for it.
int PathLookup::rowOf(const FileInfoList &rows, const FileInfo &row) const
{
    if (!(row.kind & LocalMask))
        return -1;
    if (!row.derivesFilePath())
        return rowOf(rows, row.filePath());
    const QVector<int> found =
        rowsWhere(rows, {pathKey(row, nameKey(row.fileName))},
                  [&row](const FileInfo &candidate) { return haveSamePath(candidate, row); });
    return found.isEmpty() ? -1 : found.first();
}

bool PathLookup::haveSamePath(const FileInfo &candidate, const FileInfo &row)
{
    if (!(candidate.kind & LocalMask) || !(row.kind & LocalMask))
        return false;
    if (candidate.derivesFilePath() && row.derivesFilePath())
        return candidate.fileName == row.fileName && candidate.path == row.path;
    return candidate.hasFilePath(row.filePath());
}

int PathLookup::rowOf(const FileInfoList &rows, const QString &path) const
{
    const QVector<int> found = rowsOf(rows, path);
    return found.isEmpty() ? -1 : found.first();
}

// In stretches, each on a thread of its own, as a long list is looked up.
QVector<int> PathLookup::rowsIn(const FileInfoList &rows, const PathLookup &paths, int count) const
{
    QVector<int> found(count, Unnamed);
    int *const foundRows = found.data();
    const std::vector<const KeptPath *> keptPaths = keptPathsOf(count);
    const auto findStretch = [&](int first, int last) {
        int shift = 0;
        for (int row = first; row <= last; ++row) {
            if (const KeptPath *kept = keptPaths[row]) {
                foundRows[row] = paths.rowWith(rows, *kept, row + shift);
                shift = foundRows[row] >= 0 ? foundRows[row] - row : shift;
            }
        }
    };
    const int stretches = std::clamp(count / RowsPerStretch, 1, mostStretches());
    const int length = count / stretches + 1;
    std::vector<std::future<void>> parts;
    for (int first = length; first < count; first += length) {
        const int last = std::min(first + length, count) - 1;
        parts.push_back(std::async(std::launch::async, findStretch, first, last));
    }
    findStretch(0, std::min(length, count) - 1);
    for (std::future<void> &part : parts)
        part.get();
    return found;
}

std::vector<const PathLookup::KeptPath *> PathLookup::keptPathsOf(int count) const
{
    std::vector<const KeptPath *> keptPaths(std::max(count, 0), nullptr);
    for (auto run = m_runs.crbegin(); run != m_runs.crend(); ++run) {
        for (int named = 0; named < run->keptPaths.size(); ++named) {
            const int row = rowNow(*run, run->offset + named);
            if (row >= 0 && row < count && !keptPaths[row])
                keptPaths[row] = &run->keptPaths.at(named);
        }
    }
    return keptPaths;
}

// Where the row that a reload shifts by as many as came or went before it is first looked for.
int PathLookup::rowWith(const FileInfoList &rows, const KeptPath &kept, int guess) const
{
    if (kept.name.isNull())
        return -1;
    if (guess >= 0 && guess < rows.size() && hasKeptPath(rows.at(guess), kept))
        return guess;
    const QVector<int> found =
        rowsWhere(rows, {nameKey(lastElement(kept.name))},
                  [&kept](const FileInfo &row) { return hasKeptPath(row, kept); });
    return found.isEmpty() ? -1 : found.first();
}

PathLookup::RowsSince PathLookup::since(const Mark &mark) const
{
    RowsSince since;
    for (int move = m_moves.size() - 1; move >= mark.moves; --move)
        since.m_moves.append(m_moves.at(move));
    for (int run = mark.runs; run < m_runs.size(); ++run) {
        const Run &made = m_runs.at(run);
        for (int named = 0; named < made.keptPaths.size(); ++named) {
            if (const int row = rowNow(made, made.offset + named); row >= 0)
                since.m_changed.append(row);
        }
    }
    std::sort(since.m_changed.begin(), since.m_changed.end());
    return since;
}

// The moves undone, the last first.
int PathLookup::RowsSince::rowAtMark(int row) const
{
    for (const auto &[first, count] : m_moves) {
        if (row < first)
            continue;
        if (count > 0 && row < first + count)
            return -1;
        row -= count;
    }
    return row;
}

bool PathLookup::RowsSince::hasChanged(int row) const
{
    return std::binary_search(m_changed.cbegin(), m_changed.cend(), row);
}
