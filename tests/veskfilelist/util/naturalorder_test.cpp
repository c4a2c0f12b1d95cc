#include "support/testing.h"
#include "veskfilelist/util/naturalorder.h"

#include <QLocale>
#include <QRandomGenerator>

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

// The ranks come from sort keys made without Qt's collator, which must agree with it on every
// name that a folder may hold.
TEST(NaturalOrder, RanksAgreeWithSingleComparisonsOnTrickyNames)
{
    // Separated by "|"; the first is empty.
    const QStringList texts =
        QString("| |  a|a|A|a |a b|ab|a-b|a_b|a.b|a,b|(a)|[a]|#1|~a|!a|'a|\t|"
                "0|00|007|7|07|70|1.5|1.10|1,5|-1|+1|1e3|file2|file10|file02|File2|file 2|file-2|"
                "x9999999999999999999999|x10000000000000000000000|x0000000000000000000001|"
                "é|e|E|É|è|ê|resume|résumé|Résumé|RESUME|ß|ss|æ|ae|ø|å|ñ|n|a\u0301|\u00e1|"
                // The same marks in either order, and a letter that holds them
                "a\u0317\u0301b|a\u0301\u0317b|a\u0323\u0302|a\u0302\u0323|\u1ead|"
                "ǅ|Ǆ|ǆ|ﬁ|fi|Ω|Ж|ж|ג|ا|"
                "中文|中|文件|日本語|한국어|ｆｕｌｌ|٣|3|३|①|²|½|Ⅻ|12|😀|😀a|a😀")
            .split('|');
    EXPECT_EQ(naturalRanks(texts), ranksByPairs(texts));
}

// Random names of letters, digits, accents, marks and spaces, long enough for several threads.
TEST(NaturalOrder, RanksAgreeWithSingleComparisonsOnRandomNames)
{
    const QString alphabet = "aAbBzZ0123456789 .-_éÉèüÜßæ中文ж😀";
    QRandomGenerator random(18);
    QStringList texts;
    for (int i = 0; i < 20'000; ++i) {
        QString text;
        for (int length = int(random.bounded(12)); length > 0; --length)
            text += alphabet.mid(int(random.bounded(alphabet.size())), 1);
        texts.append(text);
    }
    EXPECT_EQ(naturalRanks(texts), ranksByPairs(texts));
}

// The user's language decides the order of letters. Each language needs a process of its own,
// as the collator for single comparisons is made once a thread.
class NaturalOrderInLanguage : public testing::TestWithParam<const char *>
{
};

TEST_P(NaturalOrderInLanguage, RanksAgreeWithSingleComparisons)
{
    QLocale::setDefault(QLocale(GetParam()));
    const QStringList texts = {"a",  "å",  "ä",  "ö",  "o",    "z",    "zebra", "åsna", "ı",  "i",
                               "İ",  "I",  "ç",  "c",  "ch",   "h",    "中",    "文",   "件", "一",
                               "人", "日", "あ", "ア", "かな", "カナ", "漢字",  "2",    "10", ""};
    EXPECT_EQ(naturalRanks(texts), ranksByPairs(texts));
}

INSTANTIATE_TEST_SUITE_P(NaturalOrder, NaturalOrderInLanguage,
                         testing::Values("sv_SE", "tr_TR", "zh_TW", "zh_CN", "ja_JP", "cs_CZ"));
