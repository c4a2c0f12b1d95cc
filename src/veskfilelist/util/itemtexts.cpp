#include "itemtexts.h"

#include "veskfilelist/fileinfo.h"
#include "widgets/plaintext.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include <iterator>

namespace VeskFileListUtil {
namespace {

constexpr qint64 MsecsPerSecond = 1000;
constexpr qint64 MsecsPerDay = 24 * 60 * 60 * MsecsPerSecond;

} // namespace

QString formatFileSize(quint64 size, int decimals)
{
    constexpr int Step = 1024;
    constexpr const char *Units[] = {"KB", "MB", "GB", "TB", "PB"};

    if (size < Step)
        return QString::number(size) + 'B';
    size_t unit = 0;
    quint64 unitSize = Step;
    while (unit + 1 < std::size(Units) && size / unitSize >= Step) {
        unitSize *= Step;
        ++unit;
    }
    return QString::number(double(size) / double(unitSize), 'f', decimals)
           + QLatin1String(Units[unit]);
}

QString formatDateTime(const QDateTime &time)
{
    return time.toLocalTime().toString(QStringLiteral("yyyy/MM/dd hh:mm"));
}

QString formatRelativeTime(const QDateTime &time)
{
    return RelativeTimeFormatter().format(time);
}

RelativeTimeFormatter::RelativeTimeFormatter(QDate today)
    : m_today(today)
{}

QString RelativeTimeFormatter::format(const QDateTime &time)
{
    if (!time.isValid())
        return {};

    const qint64 moment = time.toMSecsSinceEpoch();
    const Day &day = dayOf(time, moment);
    if (!day.showsTime)
        return day.text;

    // Files saved together share their text, as a long list would otherwise hold one for each.
    const qint64 second = moment / MsecsPerSecond;
    if (const auto known = m_textsBySecond.constFind(second); known != m_textsBySecond.cend())
        return *known;

    const bool clocksChange = day.end - day.start != MsecsPerDay;
    const QTime timeOfDay = clocksChange ? time.toLocalTime().time()
                                         : QTime::fromMSecsSinceStartOfDay(int(moment - day.start));
    return *m_textsBySecond.insert(second, day.text.arg(timeOfDay.toString(Qt::ISODate)));
}

const RelativeTimeFormatter::Day &RelativeTimeFormatter::dayOf(const QDateTime &time, qint64 moment)
{
    const auto known = std::as_const(m_daysByEnd).upperBound(moment);
    if (known != m_daysByEnd.cend() && known->start <= moment)
        return *known;

    const QDate date = time.toLocalTime().date();
    Day day{date.startOfDay().toMSecsSinceEpoch(),
            date.addDays(1).startOfDay().toMSecsSinceEpoch(),
            {},
            true};
    if (date == m_today) {
        day.text = QObject::tr("today %1");
    } else if (date == m_today.addDays(-1)) {
        day.text = QObject::tr("yesterday %1");
    } else {
        day.text = date.toString(QStringLiteral("yyyy-MM-dd"));
        day.showsTime = false;
    }
    return *m_daysByEnd.insert(day.end, day);
}

QString sentByThisPcText()
{
    return QCoreApplication::translate("VeskFileListUtil", "Sent by This PC");
}

QString emptyString()
{
    return {};
}

QString fromStdString(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QString itemLocationText(const QModelIndex &index)
{
    switch (index.data(KindRole).toInt()) {
    case LocalFolderKind:
    case LocalFileKind:
        return index.data(PathRole).toString();
    case CloudFolderKind:
    case CloudFileKind:
        return index.data(LocationPathRole).toString();
    default:
        return {};
    }
}

QString itemIdentity(const QModelIndex &index)
{
    switch (index.data(KindRole).toInt()) {
    case LocalFolderKind:
        return index.data(FilePathRole).toString();
    case CloudFolderKind:
        return index.data(ItemKeyRole).toString();
    case CloudFileKind:
        return index.data(FileIdRole).toString();
    default:
        return {};
    }
}

QString folderLocationPath(const QModelIndex &index)
{
    switch (index.data(KindRole).toInt()) {
    case LocalFolderKind:
        return index.data(FilePathRole).toString();
    case CloudFolderKind:
        return index.data(LocationPathRole).toString();
    default:
        return {};
    }
}

QString elideToLines(const QFontMetrics &metrics, const QString &text, int width, int maxLines)
{
    return elideToLines(metrics, MarkedText{text, {}}, width, maxLines).text;
}

MarkedText elideToLines(const QFontMetrics &metrics, const MarkedText &text, int width,
                        int maxLines)
{
    MarkedText lines;
    int lineStart = 0;
    int position = 0;
    int lineWidth = 0;
    for (int line = 1; line < maxLines && position < text.text.size();) {
        const int length = text.text.at(position).isHighSurrogate() ? 2 : 1;
        lineWidth += metrics.horizontalAdvance(text.text.mid(position, length));
        if (lineWidth > width) {
            lines.append(text.mid(lineStart, position - lineStart)).append(QStringLiteral("\n"));
            lineStart = position;
            lineWidth = 0;
            ++line;
        } else {
            position += length;
        }
    }
    lines.append(text.mid(lineStart, position - lineStart));
    return lines.append(text.mid(position).elided(metrics, Qt::ElideRight, width));
}

QString openButtonText()
{
    static const QString text = QCoreApplication::translate("VeskFileListUtil", "open(&O)");
    return text;
}

QString saveButtonText()
{
    static const QString text = QCoreApplication::translate("VeskFileListUtil", "save(&S)");
    return text;
}

} // namespace VeskFileListUtil
