#pragma once

#include <QStringList>

#include <vector>

// The order of names as people expect it: by the user's language, ignoring case, with runs of
// digits compared as numbers. Any thread.
namespace VeskFileListUtil {

bool naturalLessThan(const QString &a, const QString &b);

// For each text its place in that order. Texts that compare equal share a rank.
std::vector<quint32> naturalRanks(const QStringList &texts);

} // namespace VeskFileListUtil
