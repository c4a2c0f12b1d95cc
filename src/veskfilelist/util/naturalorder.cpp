#include "naturalorder.h"

#include <QCollator>

#include <algorithm>
#include <numeric>

namespace VeskFileListUtil {
namespace {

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

} // namespace

bool naturalLessThan(const QString &a, const QString &b)
{
    return collator().compare(a, b) < 0;
}

std::vector<quint32> naturalRanks(const QStringList &texts)
{
    std::vector<QCollatorSortKey> keys;
    keys.reserve(texts.size());
    for (const QString &text : texts)
        keys.push_back(collator().sortKey(text));
    const auto isLess = [&keys](int a, int b) { return keys[a].compare(keys[b]) < 0; };

    std::vector<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), isLess);

    std::vector<quint32> ranks(keys.size());
    for (size_t i = 1; i < order.size(); ++i)
        ranks[order[i]] = ranks[order[i - 1]] + (isLess(order[i - 1], order[i]) ? 1 : 0);
    return ranks;
}

} // namespace VeskFileListUtil
