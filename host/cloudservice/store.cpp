#include "store.h"

#include "log.h"

#include <platform/files.h>
#include <vyn/profile.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QThread>

#include <algorithm>
#include <filesystem>

using platform::FileStatus;

namespace cloudservice {

namespace {

constexpr qint64 NsPerMs = 1'000'000;
constexpr qint64 CopyPieceBytes = 256 * 1024;

// File times advance in ticks. Two writes within one tick look like one.
constexpr qint64 FileTimeTickMs = 12;

QByteArray versionOf(const FileStatus &status)
{
    return QByteArray::number(status.size) + ' ' + QByteArray::number(status.modifiedNs);
}

QByteArray versionOf(const Item &file)
{
    return file.id.toLatin1() + ' ' + versionOf(file.status);
}

// Afterwards any further write gives the file another time.
void letTickPass(const FileStatus &status)
{
    const qint64 ageMs = QDateTime::currentMSecsSinceEpoch() - status.modifiedNs / NsPerMs;
    if (ageMs >= 0 && ageMs < FileTimeTickMs)
        QThread::msleep(ulong(FileTimeTickMs - ageMs));
}

bool makeParent(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).path());
}

// Never replaces anything.
bool move(const QString &from, const QString &to)
{
    return !to.isEmpty() && makeParent(to) && platform::renameWithoutReplacing(from, to);
}

std::filesystem::path nativePath(const QString &path)
{
    return QFile::encodeName(path).toStdString();
}

bool ensureTop(const Group &group)
{
    return QDir().mkpath(group.folder);
}

// The folder at the path, made where missing. Never passes through a link.
std::optional<Item> ensureFolder(const Group &group, const QString &path)
{
    std::optional<Item> folder =
        ensureTop(group) ? std::optional(Item::topOf(group)) : std::nullopt;
    const QStringList names = path.split('/', Qt::SkipEmptyParts);
    for (auto name = names.begin(); folder && name != names.end(); ++name) {
        if (group.kind != Group::SharedFiles)
            QDir(folder->backingPath()).mkdir(*name);
        folder = Tree::child(*folder, *name);
    }
    return folder && folder->isFolder() ? folder : std::nullopt;
}

} // namespace

struct Store::Stamp
{
    QByteArray copyVersion;
    QByteArray cloudVersion;
};

bool copyContent(QFileDevice &source, QFileDevice &target, const std::function<bool(qint64)> &goOn)
{
    QByteArray piece(CopyPieceBytes, Qt::Uninitialized);
    for (qint64 done = 0;;) {
        const qint64 size = source.read(piece.data(), piece.size());
        if (size <= 0)
            return size == 0 && target.flush();
        done += size;
        if (target.write(piece.constData(), size) != size || (goOn && !goOn(done)))
            return false;
    }
}

Store::Store()
    : m_profileFolder(vyn::Profile::instance().folder())
    , m_cacheRoot(m_profileFolder + "/cache/")
    , m_tree(m_profileFolder + "/cloud")
{}

QString Store::cachePath(const Group &group, const QString &path) const
{
    return joinPath(m_cacheRoot + group.id, path);
}

QString Store::privateCachePath() const
{
    return m_cacheRoot + PrivateGroupId;
}

std::optional<Store::Place> Store::placeOfCachePath(const QString &localPath)
{
    const QString path = QDir::cleanPath(localPath);
    if (!path.startsWith(m_cacheRoot))
        return std::nullopt;
    const QString below = path.mid(m_cacheRoot.size());
    const auto group = m_tree.group(below.section('/', 0, 0));
    const QStringList names = below.split('/').mid(1);
    if (!group || !std::all_of(names.begin(), names.end(), isValidName))
        return std::nullopt;
    return Place{*group, names.join('/')};
}

std::optional<Item> Store::itemOfCachePath(const QString &localPath)
{
    const auto place = placeOfCachePath(localPath);
    return place ? Tree::itemAt(place->group, place->path) : std::nullopt;
}

QString Store::statePath(const QString &name) const
{
    return m_profileFolder + "/cloudstate/" + name;
}

QString Store::stampPath(const Group &group, const QString &path) const
{
    return joinPath(statePath("stamps/" + group.id), path);
}

Store::Stamp Store::readStamp(const Group &group, const QString &path) const
{
    QFile file(stampPath(group, path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QList<QByteArray> lines = file.readAll().split('\n');
    return {lines.value(0), lines.value(1)};
}

// Should this fail, the copy counts as modified and is merely uploaded once more.
void Store::writeStamp(const Item &file, const FileStatus &copy) const
{
    QFile stamp(stampPath(file.group, file.path));
    if (makeParent(stamp.fileName()) && stamp.open(QIODevice::WriteOnly))
        stamp.write(versionOf(copy) + '\n' + versionOf(file) + '\n');
}

Store::CopyState Store::copyState(const Item &file) const
{
    const auto copy = platform::fileStatus(cachePath(file));
    if (!copy || copy->kind != FileStatus::File)
        return Absent;
    const Stamp stamp = readStamp(file.group, file.path);
    if (stamp.copyVersion != versionOf(*copy))
        return Modified;
    return stamp.cloudVersion == versionOf(file) ? Current : Outdated;
}

QSet<QString> Store::cachedNames(const Item &folder) const
{
    QSet<QString> names;
    if (const auto entries = platform::fileStatusesIn(cachePath(folder))) {
        for (const auto &entry : *entries)
            names.insert(entry.name);
    }
    return names;
}

void Store::pickUp(const Group &group, const QString &path)
{
    if (const auto status = platform::fileStatus(cachePath(group, path)))
        pickUp(group, path, *status);
}

void Store::pickUp(const Group &group, const QString &path, const FileStatus &status)
{
    if (status.kind == FileStatus::File) {
        if (readStamp(group, path).copyVersion != versionOf(status) && !upload(group, path))
            logWarning("cannot upload " + cachePath(group, path));
        return;
    }
    if (status.kind != FileStatus::Folder)
        return;
    if (const auto entries = platform::fileStatusesIn(cachePath(group, path))) {
        for (const auto &entry : *entries) {
            if (isValidName(entry.name))
                pickUp(group, joinPath(path, entry.name), entry.status);
        }
    }
}

bool Store::upload(const Group &group, const QString &path)
{
    // Taken first: should the user save again meanwhile, the copy stays modified.
    const auto copy = platform::fileStatus(cachePath(group, path));
    if (!copy || path.isEmpty())
        return false;
    letTickPass(*copy);

    const auto previous = Tree::itemAt(group, path);
    if (!(previous ? uploadOver(*previous) : uploadNew(group, path)))
        return false;
    ++m_revision;

    const auto file = Tree::itemAt(group, path);
    if (file)
        writeStamp(*file, *copy);
    return file.has_value();
}

bool Store::uploadNew(const Group &group, const QString &path)
{
    QFile copy(cachePath(group, path));
    const auto staged = createStagingFile();
    return staged && copy.open(QIODevice::ReadOnly) && copyContent(copy, *staged)
           && ensureFolder(group, path.section('/', 0, -2))
           && move(staged->fileName(), joinPath(group.folder, path));
}

// Writes in place, so that the file keeps its id. Until that has succeeded the copy stays modified.
bool Store::uploadOver(const Item &file)
{
    if (file.isFolder())
        return false;
    QFile copy(cachePath(file));
    QFile target(file.backingPath());
    if (!copy.open(QIODevice::ReadOnly) || !target.open(QIODevice::ReadWrite))
        return false;

    const bool changedElsewhere = readStamp(file.group, file.path).cloudVersion != versionOf(file);
    if (changedElsewhere && !QFile::copy(file.backingPath(), newTrashPath(file.name())))
        return false;
    return copyContent(copy, target) && target.resize(target.pos());
}

std::unique_ptr<QTemporaryFile> Store::createStagingFile() const
{
    auto file = std::make_unique<QTemporaryFile>(statePath("staging/XXXXXX"));
    return makeParent(file->fileTemplate()) && file->open() ? std::move(file) : nullptr;
}

bool Store::commitDownload(const Item &file, QTemporaryFile &staged)
{
    const auto latest = Tree::itemAt(file.group, file.path);
    if (!latest || versionOf(*latest) != versionOf(file))
        return false;
    if (const CopyState state = copyState(file); state == Current || state == Modified)
        return true;

    // A time that lies a tick back, so that even an instant save shows as a change.
    const qint64 timeMs = std::min(file.status.modifiedNs / NsPerMs,
                                   QDateTime::currentMSecsSinceEpoch() - FileTimeTickMs);
    staged.setFileTime(QDateTime::fromMSecsSinceEpoch(timeMs), QFileDevice::FileModificationTime);
    const auto copy = platform::fileStatus(staged.fileName());

    const QString target = cachePath(file);
    if (QFileInfo(target).isDir())
        discardCopies(file.group, file.path);
    if (!copy || !makeParent(target))
        return false;
    std::error_code error;
    std::filesystem::rename(nativePath(staged.fileName()), nativePath(target), error);
    if (!error)
        writeStamp(file, *copy);
    return !error;
}

bool Store::isNameFree(const Item &folder, const QString &name, const QString &exceptId)
{
    if (!isValidName(name))
        return false;
    const auto siblings = m_tree.children(folder);
    return siblings && std::none_of(siblings->begin(), siblings->end(), [&](const Item &sibling) {
               return sibling.id != exceptId
                      && sibling.name().compare(name, Qt::CaseInsensitive) == 0;
           });
}

std::optional<Item> Store::create(const Item &folder, const QString &name, FileStatus::Kind kind)
{
    if (!folder.isFolder() || folder.group.kind == Group::SharedFiles)
        return std::nullopt;
    if (!isNameFree(folder, name, {}) || !ensureTop(folder.group))
        return std::nullopt;

    const QString path = joinPath(folder.backingPath(), name);
    const bool created = kind == FileStatus::Folder
                             ? QDir().mkdir(path)
                             : QFile(path).open(QIODevice::WriteOnly | QIODevice::NewOnly);
    const auto item = created ? Tree::child(folder, name) : std::nullopt;
    if (item) {
        discardCopies(item->group, item->path);
        m_tree.remember(*item);
    }
    return item;
}

std::optional<Item> Store::rename(const Item &item, const QString &newName)
{
    const auto folder = Tree::itemAt(item.group, item.parentPath());
    if (item.isTop() || !folder || !isNameFree(*folder, newName, item.id))
        return std::nullopt;
    if (newName == item.name())
        return item;

    const QString newPath = joinPath(folder->path, newName);
    if (!move(item.backingPath(), joinPath(item.group.folder, newPath)))
        return std::nullopt;

    discardCopies(item.group, newPath);
    if (QFileInfo::exists(cachePath(item)) && move(cachePath(item), cachePath(item.group, newPath)))
        move(stampPath(item.group, item.path), stampPath(item.group, newPath));

    const auto renamed = Tree::itemAt(item.group, newPath);
    if (renamed)
        m_tree.remember(*renamed);
    return renamed;
}

bool Store::remove(const Item &item)
{
    if (item.isTop() || !move(item.backingPath(), newTrashPath(item.name())))
        return false;
    discardCopies(item.group, item.path);
    ++m_revision;
    return true;
}

// A path in a folder of its own, which no other process can be given. Empty on failure.
QString Store::newTrashPath(const QString &name) const
{
    const QString trash = statePath("trash");
    QDir().mkpath(trash);
    QTemporaryDir folder(trash + QDate::currentDate().toString("/yyyy-MM-dd-'XXXXXX'"));
    folder.setAutoRemove(false);
    return folder.isValid() ? folder.filePath(name) : QString();
}

// They go to the trash too, since they may hold a save that was never uploaded.
void Store::discardCopies(const Group &group, const QString &path)
{
    const QString copies = cachePath(group, path);
    if (QFileInfo::exists(copies) && !move(copies, newTrashPath(path.section('/', -1))))
        return;
    std::error_code ignored;
    std::filesystem::remove_all(nativePath(stampPath(group, path)), ignored);
}

} // namespace cloudservice
