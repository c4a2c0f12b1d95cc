#include "entry.h"

#include <platform/files.h>
#include <vyn/profile.h>

#include <QFileInfo>

namespace recentfiles {

namespace {

// Mind maps and flowcharts are named by their Path column, with "$" for its separators. It holds
// their whole path, since the folder alone would not tell two of them apart.
bool isNamedByPathColumn(const QString &path)
{
    static const QStringList suffixes = {"pom", "pof"};
    return suffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

QString pinKey(const Entry &entry)
{
    return entry.fileId + '#' + entry.groupId;
}

// Some hosts leave the time out, which the dialog then finds itself.
bool sendsModifyTimes()
{
    return vyn::Profile::instance().option("recent/modifyTimes", true).toBool();
}

void describeLocal(const Entry &entry, const LocalFacts &facts, RecordInfo &record)
{
    const QFileInfo file(entry.path);
    record.fileName = file.fileName().isEmpty() ? entry.path : file.fileName();
    record.filePath = isNamedByPathColumn(entry.path) ? entry.path : file.path();
    record.isExist = facts.exists;
    record.fileSize = facts.size;
    record.modifyTime = sendsModifyTimes() ? facts.modified : 0;
}

void describeCloud(const Entry &entry, RecordInfo &record)
{
    record.fileName = entry.name;
    record.filePath = record.cloudPath = entry.cloudPath;
    record.groupId = entry.groupId;
    record.modifyTime = entry.modified;
    record.cloudVersion = 1;
    if (entry.isFile()) {
        record.fileId = record.roamingId = entry.fileId;
        record.fileSize = record.roamingFileSize = entry.size;
        record.fileState = entry.fileState;
        record.fileSrcType = "roaming";
        record.originFileType = "file";
    } else {
        record.fileId = entry.idPath;
        record.favoriteId = pinKey(entry);
        record.favoriteFileId = entry.fileId;
        record.originFileType = "folder";
    }
}

} // namespace

LocalFacts LocalFacts::of(const QString &path)
{
    if (platform::fileKind(path) == platform::FileKind::Missing)
        return {false, 0, 0};
    const QFileInfo file(path);
    return file.isFile() ? LocalFacts{true, file.size(), file.lastModified().toSecsSinceEpoch()}
                         : LocalFacts();
}

std::optional<Entry> Entry::fromJson(const QJsonObject &object)
{
    const auto time = [&object](const char *key) {
        return QDateTime::fromString(object[key].toString(), Qt::ISODateWithMs).toUTC();
    };
    Entry entry;
    entry.type = RecordType(object["type"].toInt());
    entry.path = object["path"].toString();
    entry.used = time("used");
    entry.fixed = time("fixed");
    entry.position = object["position"].toInt();
    entry.conflictState = object["conflictState"].toInt();
    entry.starred = object["starred"].toBool();
    entry.user = object["user"].toString();
    entry.groupId = object["groupId"].toString();
    entry.fileId = object["fileId"].toString();
    entry.name = object["name"].toString();
    entry.cloudPath = object["cloudPath"].toString();
    entry.idPath = object["idPath"].toString();
    entry.size = qint64(object["size"].toDouble());
    entry.modified = qint64(object["modified"].toDouble());
    entry.fileState = object["fileState"].toInt();

    switch (entry.type) {
    case LocalFolderRecord:
    case LocalFileRecord:
    case FavoriteRecord:
    case RoamingFolderRecord:
    case RoamingFileRecord:
        if (!entry.path.isEmpty() || (entry.isCloud() && !entry.fileId.isEmpty()))
            return entry;
        [[fallthrough]];
    default:
        return std::nullopt;
    }
}

QJsonObject Entry::toJson() const
{
    QJsonObject object{{"type", type}};
    const auto put = [&object](const char *key, const auto &value) {
        if (value != std::decay_t<decltype(value)>())
            object.insert(key, value);
    };
    put("path", path);
    put("used", used.toUTC().toString(Qt::ISODateWithMs));
    put("fixed", fixed.toUTC().toString(Qt::ISODateWithMs));
    put("position", position);
    put("conflictState", conflictState);
    put("starred", starred);
    put("user", user);
    put("groupId", groupId);
    put("fileId", fileId);
    put("name", name);
    put("cloudPath", cloudPath);
    put("idPath", idPath);
    put("size", size);
    put("modified", modified);
    put("fileState", fileState);
    return object;
}

QString Entry::identity() const
{
    return QString::number(type) + ':' + user + ':' + (fileId.isEmpty() ? path : pinKey(*this));
}

bool Entry::hasKey(const QString &key) const
{
    if (key.isEmpty())
        return false;
    if (isCloud())
        return key == (isFile() ? fileId : pinKey(*this));
    return key == path
           || (key.startsWith('$') && isNamedByPathColumn(path)
               && key == QString(path).replace('/', '$').replace('\\', '$'));
}

RecordInfo Entry::toRecord(const LocalFacts &facts) const
{
    RecordInfo record;
    record.type = type;
    record.fileAbsPath = path;
    record.fileAccessTime = used;
    record.isFixed = fixed.isValid();
    record.fixedTime = fixed;
    record.isStarTaged = starred;
    record.recentPos = QString::number(position);
    record.conflictState = conflictState;
    if (isCloud())
        describeCloud(*this, record);
    else
        describeLocal(*this, facts, record);
    return record;
}

} // namespace recentfiles
