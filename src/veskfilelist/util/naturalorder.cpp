#include "naturalorder.h"

#include <platform/threads.h>

#include <QCollator>

#include <unicode/ucol.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <future>
#include <memory>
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

// The same order as the collator above, made by ICU directly, since a sort key of Qt's gives no
// access to its bytes.
struct CollatorCloser
{
    void operator()(UCollator *collator) const { ucol_close(collator); }
};
using IcuCollator = std::unique_ptr<UCollator, CollatorCloser>;

IcuCollator makeIcuCollator()
{
    const QByteArray localeName = makeCollator().locale().bcp47Name().replace('-', '_').toLatin1();
    UErrorCode status = U_ZERO_ERROR;
    IcuCollator collator(ucol_open(localeName.constData(), &status));
    if (U_FAILURE(status))
        collator.reset(ucol_open("", &(status = U_ZERO_ERROR)));
    // Qt's collator normalizes, so that the same marks in another order compare equal.
    ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    ucol_setAttribute(collator.get(), UCOL_NUMERIC_COLLATION, UCOL_ON, &status);
    ucol_setAttribute(collator.get(), UCOL_STRENGTH, UCOL_SECONDARY, &status);
    ucol_setAttribute(collator.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &status);
    return collator;
}

// The sort keys of one stretch of texts, back to back in one buffer, so that a long list's keys
// are a few large blocks, however many threads make them. The buffer is allocated on the calling
// thread, where what follows reuses it; only a longer key than guessed grows it on the stretch's
// thread. Each key ends with a zero byte and holds no other.
class StretchKeys final
{
public:
    StretchKeys(const QStringList &texts, int first, int end)
        : m_texts(texts)
        , m_first(first)
        , m_end(end)
    {
        for (int i = first; i < end; ++i)
            m_guessedBytes += guessedBytes(texts[i]);
        m_bytes = QByteArray(int(std::min<qint64>(m_guessedBytes, MostBytes)), Qt::Uninitialized);
    }

    // Makes the keys and points keys[i] at each; offsets is scratch of the same size.
    void make(std::vector<const char *> &keys, std::vector<quint32> &offsets)
    {
        const IcuCollator collator = makeIcuCollator();
        qint64 used = 0;
        for (int i = m_first; i < m_end; ++i) {
            offsets[size_t(i)] = quint32(used);
            used += append(collator.get(), i, used);
        }
        for (int i = m_first; i < m_end; ++i)
            keys[size_t(i)] = m_bytes.constData() + offsets[size_t(i)];
    }

private:
    // Latin names take about a byte a character and a few more; others take more and grow it.
    static qint64 guessedBytes(const QString &text) { return text.size() + 6; }

    // Writes the key of text i at `at` and returns its length. A key that does not fit grows the
    // buffer by what the rest of the stretch needs at the rate seen so far.
    qint64 append(const UCollator *collator, int i, qint64 at)
    {
        const QString &text = m_texts[i];
        const auto key = [&] {
            return qint64(ucol_getSortKey(
                collator, reinterpret_cast<const UChar *>(text.utf16()), text.size(),
                reinterpret_cast<uint8_t *>(m_bytes.data() + at), int(m_bytes.size() - at)));
        };
        m_guessedBytesDone += guessedBytes(text);
        qint64 length = key();
        if (at + length > m_bytes.size()) {
            const double rate = double(at + length) / double(m_guessedBytesDone);
            const double rest = double(m_guessedBytes - m_guessedBytesDone) * rate * GrowthMargin;
            m_bytes.resize(int(std::min<qint64>(at + length + qint64(rest), MostBytes)));
            length = key();
        }
        return length > 0 ? length : appendEmptyKey(at);
    }

    // In place of a key that the collator failed to make, so that no key runs into the next.
    qint64 appendEmptyKey(qint64 at)
    {
        qWarning("No sort key for a name; it is ranked first");
        if (at == m_bytes.size())
            m_bytes.resize(int(at + 1));
        m_bytes[int(at)] = '\0';
        return 1;
    }

    static constexpr double GrowthMargin = 1.1;
    static constexpr qint64 MostBytes = INT_MAX;

    const QStringList &m_texts;
    const int m_first;
    const int m_end;
    qint64 m_guessedBytes = 0;
    qint64 m_guessedBytesDone = 0; // of the texts whose keys are made
    QByteArray m_bytes;
};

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

// A long list is split in stretches, whose keys are made and sorted on threads of their own and
// then merged on several threads. Each stretch's keys lie in one buffer: as many small blocks, made
// on other threads, they would stay in those threads' pools, where nothing that follows takes
// them up again.
std::vector<quint32> naturalRanks(const QStringList &texts)
{
    const int count = texts.size();
    const int threads = std::clamp(count / TextsPerThread, 1,
                                   std::min(MostThreads, platform::coresBesideTheWindow()));
    const auto policy = threads > 1 ? std::launch::async : std::launch::deferred;
    const Bounds bounds = boundsOf(count, threads);

    std::vector<StretchKeys> stretchKeys;
    stretchKeys.reserve(bounds.size() - 1);
    for (size_t s = 0; s + 1 < bounds.size(); ++s)
        stretchKeys.emplace_back(texts, bounds[s], bounds[s + 1]);
    std::vector<const char *> keys(texts.size());
    std::vector<quint32> offsets(texts.size());
    const auto isLess = [&keys](int a, int b) { return std::strcmp(keys[a], keys[b]) < 0; };
    Order order(texts.size());
    std::iota(order.begin(), order.end(), 0);

    forEachStretch(policy, bounds, [&](int first, int end) {
        const auto stretch = std::lower_bound(bounds.begin(), bounds.end(), first) - bounds.begin();
        stretchKeys[size_t(stretch)].make(keys, offsets);
        std::stable_sort(order.begin() + first, order.begin() + end, isLess);
    });
    mergeStretches(order, bounds, threads, isLess, policy);
    return ranksOf(order, bounds, isLess, policy);
}

} // namespace VeskFileListUtil
