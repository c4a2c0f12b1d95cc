#include "support/testing.h"
#include "veskfilelist/util/naturalorder.h"

#include <algorithm>
#include <numeric>

using namespace VeskFileListUtil;

namespace {

// The ranks by comparing pairs, as a list of any length must come out.
std::vector<quint32> ranksByPairs(const QStringList &texts)
{
    std::vector<int> order(size_t(texts.size()));
    std::iota(order.begin(), order.end(), 0);
    const auto isLess = [&texts](int a, int b) { return naturalLessThan(texts[a], texts[b]); };
    std::stable_sort(order.begin(), order.end(), isLess);
    std::vector<quint32> ranks(order.size());
    for (size_t i = 1; i < order.size(); ++i)
        ranks[order[i]] = ranks[order[i - 1]] + (isLess(order[i - 1], order[i]) ? 1 : 0);
    return ranks;
}

} // namespace

// A long list is ranked on several threads, in stretches that are merged afterwards.
TEST(NaturalOrder, ALongListRanksAsOneComparedPairByPair)
{
    for (const int count : {9, 10'007, 40'000}) {
        QStringList texts;
        for (int i = 0; i < count; ++i) {
            const int n = int(qint64(i) * 7919 % count) / 3; // shuffled, and each thrice
            texts.append(QString(n % 2 ? "Report %1.pdf" : "report %1.PDF").arg(n));
        }
        texts.append({"", "é", "Z", "10", "9"});
        EXPECT_EQ(naturalRanks(texts), ranksByPairs(texts)) << count;
    }
}
