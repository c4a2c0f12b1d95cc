#pragma once

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QModelIndex>
#include <QString>

#include <string>

class QFontMetrics;
struct MarkedText;

// The texts that the lists show beside a name.
namespace VeskFileListUtil {

// "1023B", "1.50KB". Any thread.
QString formatFileSize(quint64 size, int decimals = 2);

// Both give local time, and an empty text for an invalid time.
QString formatDateTime(const QDateTime &time);
// "today 09:30:00", "yesterday 09:30:00" or the date.
QString formatRelativeTime(const QDateTime &time);

// formatRelativeTime() for a whole listing: it reads the clock and the translations once, and asks
// the time zone once for each day it meets. One object serves one thread.
class RelativeTimeFormatter
{
public:
    explicit RelativeTimeFormatter(QDate today = QDate::currentDate());

    QString format(const QDateTime &time);

private:
    struct Day
    {
        qint64 start; // in milliseconds since the epoch
        qint64 end;
        QString text;
        bool showsTime; // text has a place for the time of day
    };

    const Day &dayOf(const QDateTime &time, qint64 moment);

    QDate m_today;
    QMap<qint64, Day> m_daysByEnd;
    QHash<qint64, QString> m_textsBySecond; // of today and yesterday
};

QString sentByThisPcText();
QString emptyString();
QString fromStdString(const std::string &utf8);

// The folder that holds the item, as the Path column shows it.
QString itemLocationText(const QModelIndex &index);
// A local folder's path, a cloud folder's key or a cloud file's id.
QString itemIdentity(const QModelIndex &index);
// A local folder's path or a cloud folder's location path.
QString folderLocationPath(const QModelIndex &index);

// The text broken by "\n" into at most maxLines lines of that width, the last one elided.
QString elideToLines(const QFontMetrics &metrics, const QString &text, int width, int maxLines);
MarkedText elideToLines(const QFontMetrics &metrics, const MarkedText &text, int width,
                        int maxLines);

// The captions of the accepting button.
QString openButtonText();
QString saveButtonText();

} // namespace VeskFileListUtil
