#include "naturalorder.h"

#include <QCollator>

#include <algorithm>
#include <future>
#include <numeric>

namespace VeskFileListUtil {
namespace {

constexpr int TextsPerThread = 5000;
constexpr int MostThreads = 4;

QCollator makeCollator()
{
    // Qt collates the C locale by code points, whatever it is asked for.
    QCollator collator;
    if (collator.locale().language() == QLocale::C)
        collator.setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}

const QCollator &collator()
{
    thread_local const QCollator collator = makeCollator();
    return collator;
}

using Futures = std::vector<std::future<void>>;
using Order = std::vector<int>;
// Stretch s of a list is [bounds[s], bounds[s + 1]).
using Bounds = std::vector<int>;

void waitFor(Futures &futures)
{
    for (std::future<void> &future : futures)
        future.get();
}

Bounds boundsOf(int count, int stretches)
{
    Bounds bounds;
    for (int s = 0; s <= stretches; ++s)
        bounds.push_back(int(qint64(count) * s / stretches));
    return bounds;
}

// Runs work(first, end) for each stretch.
template <typename Work>
void forEachStretch(std::launch policy, const Bounds &bounds, const Work &work)
{
    Futures stretches;
    for (size_t s = 0; s + 1 < bounds.size(); ++s)
        stretches.push_back(std::async(policy, work, bounds[s], bounds[s + 1]));
    waitFor(stretches);
}

// Merges the sorted runs a and b into out in `parts` pieces, each of which may go on a thread of
// its own. As in std::merge, an element of a goes before an equal one of b.
template <typename Less>
void mergeInParts(const int *a, int aCount, const int *b, int bCount, int *out, int parts,
                  const Less &isLess, std::launch policy, Futures &pieces)
{
    int aFirst = 0;
    int bFirst = 0;
    for (int part = 1; part <= parts; ++part) {
        const int aEnd = int(qint64(aCount) * part / parts);
        const int bEnd =
            aEnd == aCount ? bCount : int(std::lower_bound(b, b + bCount, a[aEnd], isLess) - b);
        pieces.push_back(std::async(policy, [=, &isLess] {
            std::merge(a + aFirst, a + aEnd, b + bFirst, b + bEnd, out + aFirst + bFirst, isLess);
        }));
        aFirst = aEnd;
        bFirst = bEnd;
    }
}

// Merges neighbouring stretches, round by round, until one is left. Each round keeps all threads
// busy: fewer merges each take more pieces.
template <typename Less>
void mergeStretches(Order &order, Bounds bounds, int threads, const Less &isLess,
                    std::launch policy)
{
    Order merged(order.size());
    while (bounds.size() > 2) {
        const int merges = int(bounds.size() - 1) / 2;
        const int parts = std::max(1, threads / merges);
        Futures pieces;
        Bounds next;
        for (size_t s = 0; s + 1 < bounds.size(); s += 2) {
            next.push_back(bounds[s]);
            int *const a = order.data() + bounds[s];
            if (s + 2 < bounds.size()) {
                mergeInParts(a, bounds[s + 1] - bounds[s], order.data() + bounds[s + 1],
                             bounds[s + 2] - bounds[s + 1], merged.data() + bounds[s], parts,
                             isLess, policy, pieces);
            } else {
                std::copy(a, a + (bounds[s + 1] - bounds[s]), merged.data() + bounds[s]);
            }
        }
        next.push_back(bounds.back());
        waitFor(pieces);
        order.swap(merged);
        bounds = std::move(next);
    }
}

// Equal neighbours in the order share a rank.
template <typename Less>
std::vector<quint32> ranksOf(const Order &order, const Bounds &bounds, const Less &isLess,
                             std::launch policy)
{
    std::vector<quint8> steps(order.size());
    forEachStretch(policy, bounds, [&](int first, int end) {
        for (int i = std::max(first, 1); i < end; ++i)
            steps[size_t(i)] = isLess(order[size_t(i) - 1], order[size_t(i)]);
    });
    std::vector<quint32> ranks(order.size());
    for (size_t i = 1; i < order.size(); ++i)
        ranks[size_t(order[i])] = ranks[size_t(order[i - 1])] + steps[i];
    return ranks;
}

} // namespace

bool naturalLessThan(const QString &a, const QString &b)
{
    return collator().compare(a, b) < 0;
}

// Sorting a long list by its keys takes longer than making them, so the sorted stretches of it are
// merged on several threads. The keys are made on the calling thread: made on others, they would
// leave their memory in those threads' pools, where nothing that follows takes it up again.
std::vector<quint32> naturalRanks(const QStringList &texts)
{
    const int count = texts.size();
    const int threads = std::clamp(count / TextsPerThread, 1, MostThreads);
    const auto policy = threads > 1 ? std::launch::async : std::launch::deferred;

    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString &text : texts)
        keys.push_back(collator().sortKey(text));
    const auto isLess = [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; };
    Order order(texts.size());
    std::iota(order.begin(), order.end(), 0);

    const Bounds bounds = boundsOf(count, threads);
    forEachStretch(policy, bounds, [&](int first, int end) {
        std::stable_sort(order.begin() + first, order.begin() + end, isLess);
    });
    mergeStretches(order, bounds, threads, isLess, policy);
    return ranksOf(order, bounds, isLess, policy);
}

} // namespace VeskFileListUtil
