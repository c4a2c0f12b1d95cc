// The time groups of the recent list, and their title rows.

#include "veskfilelistrecentmodel.h"

#include <algorithm>
#include <utility>

namespace {

// Sorts the records of the recent list under titles by the day of their last use.
// buildTimeGroups() asks timeGroupOf() which titles the rows need and, when one is missing or has
// an old span, takes all titles out and puts the wanted ones in. Titles and records share m_rows,
// and a record's group follows from its place below a title, so assignGroups() has to run again
// after rows or titles have moved. pruneGroups() takes out titles left without records, and
// m_groups mirrors the titles that stand.
constexpr int NoGroup = -1;
constexpr int DaysOfAWeek = 7;

// Titles, pinned files and unavailable files stay outside the groups, so a list of nothing else
// gets no titles.
bool needsGroup(const FileInfo &row)
{
    return !row.grouped && !row.fixed && row.available;
}

int monthNumber(QDate date)
{
    // Counts months without a break at the new year: January 2024 is 24289 and December 2023 is
    // 24288, one apart.
    return date.year() * 12 + date.month();
}

QString monthTitle(QDate day, QDate today)
{
    const QString month = day.toString("M") + VeskFileListRecentModel::tr("month");
    if (day.year() == today.year())
        return month;
    return day.toString("yyyy") + VeskFileListRecentModel::tr("year") + month;
}

} // namespace

// The tests run from the newest day to the oldest, and each relies on those before it. With 15 May
// as today, 9 to 13 May fall within seven days, 1 to 8 May are earlier this month, and April is
// last month.
VeskFileListRecentModel::TimeGroupInfo VeskFileListRecentModel::timeGroupOf(QDate day, QDate today)
{
    const auto group = [](TimeGroupType type, const QString &title, QDate start) {
        return TimeGroupInfo{type, title, start.startOfDay(), 0};
    };
    const QDate startOfWeek = today.addDays(1 - DaysOfAWeek);
    const QDate startOfMonth(today.year(), today.month(), 1);

    if (day > today)
        return group(RecentGroup, tr("recent"), today.addDays(2));
    if (day == today)
        return group(TodayGroup, tr("today"), today.addDays(1));
    if (day == today.addDays(-1))
        return group(YesterdayGroup, tr("yesterday"), today);
    if (day >= startOfWeek)
        return group(WithinSevenDaysGroup, tr("within 7 days"), today.addDays(-1));

    switch (monthNumber(today) - monthNumber(day)) {
    case 0:
        return group(EarlierThisMonthGroup, tr("earlier this month"), startOfWeek);
    case 1:
        // Early in a month the seven days reach into the month before, so its span ends where they
        // begin: on 3 May that is 27 April, not 1 May.
        return group(LastMonthGroup, monthTitle(day, today), std::min(startOfMonth, startOfWeek));
    case 2:
        return group(MonthBeforeLastGroup, monthTitle(day, today), startOfMonth.addMonths(-1));
    default:
        // An invalid day ends up here as well, since its year and month are 0.
        return group(MoreEarlyGroup, tr("more early"), startOfMonth.addMonths(-2));
    }
}

// Adds the title rows that any of the rows lacks.
void VeskFileListRecentModel::buildTimeGroups()
{
    const QDate today = QDate::currentDate();
    QMap<TimeGroupType, TimeGroupInfo> wanted;
    for (const FileInfo &row : std::as_const(m_rows)) {
        if (needsGroup(row)) {
            // The spans are cut at the start of local days, so the access time is made local
            // before its date is taken.
            const TimeGroupInfo group = timeGroupOf(row.accessTime.toLocalTime().date(), today);
            wanted.insert(group.type, group);
        }
    }
    if (!wanted.isEmpty())
        wanted.insert(RecentGroup, timeGroupOf(today.addDays(1), today));

    QMap<TimeGroupType, bool> added;
    for (const TimeGroupInfo &group : std::as_const(wanted)) {
        // After midnight the titles that stand have the wrong spans.
        if (m_groups.value(group.type).start != group.start)
            added.insert(group.type, true);
    }
    // A reset costs the views their selection, so none is made while the wanted titles stand with
    // the right spans.
    if (added.isEmpty())
        return;

    beginResetModel();
    rebuildGroups();
    for (const TimeGroupInfo &group : std::as_const(wanted))
        insertGroupHeader(group);
    // The result is not needed here, because the reset makes the views read every row again.
    assignGroups();
    endResetModel();
    emit recentGroupChanged(added);
    refreshContent();
}

void VeskFileListRecentModel::insertGroupHeader(const TimeGroupInfo &group)
{
    FileInfo header;
    header.fileName = header.displayName = group.title;
    // A record of exactly that moment belongs to the group above.
    header.accessTime = header.modifyTime = group.start.toUTC().addMSecs(-1);
    header.group = group.type;
    header.grouped = true;
    header.canRename = header.sortable = false;
    header.layoutFlag = group.type == RecentGroup;
    // Today's title, for instance, carries 23:59:59.999 of today and so lands above today's
    // records.
    m_rows.insert(sortedPosition(header), header);
    m_groups.insert(group.type, group);
}

// Files each record under the title above it. True when that moved any to another group.
bool VeskFileListRecentModel::assignGroups()
{
    for (TimeGroupInfo &group : m_groups)
        group.itemCount = 0;

    bool changed = false;
    int current = NoGroup;
    for (FileInfo &row : m_rows) {
        if (row.grouped) {
            current = row.group;
            continue;
        }
        const int type = needsGroup(row) ? current : NoGroup;
        // The exchange has to run for every record; with || in place of |= it would be skipped
        // after the first change.
        changed |= std::exchange(row.group, type) != type;
        if (const auto group = m_groups.find(TimeGroupType(type)); group != m_groups.end())
            ++group->itemCount;
    }
    return changed;
}

// Removes the titles that have nothing to show. The hidden one stays while any row follows it.
void VeskFileListRecentModel::pruneGroups()
{
    // This renews the counts that groupValue() gives below, so it has to come first.
    if (assignGroups())
        refreshContent();
    // Going from the bottom up, a removal does not shift the rows still to be looked at, and the
    // hidden title at the top is judged after the empty ones below it have gone.
    for (int row = m_rows.size() - 1; row >= 0; --row) {
        const FileInfo &header = m_rows.at(row);
        const auto type = TimeGroupType(header.group);
        if (!header.grouped || groupValue(type) > 0)
            continue;
        if (type != RecentGroup || row == m_rows.size() - 1) {
            m_groups.remove(type);
            removeRow(row);
        }
    }
}

// One pass takes the titles out and keeps the records in their order. The records keep their old
// group numbers until assignGroups() runs.
void VeskFileListRecentModel::rebuildGroups()
{
    const auto isHeader = [](const FileInfo &row) { return row.grouped; };
    m_rows.erase(std::remove_if(m_rows.begin(), m_rows.end(), isHeader), m_rows.end());
    m_groups.clear();
}

int VeskFileListRecentModel::groupValue(int group) const
{
    // A group without a title row gives 0, the count of a default TimeGroupInfo.
    return m_groups.value(TimeGroupType(group)).itemCount;
}
