#include "library.h"

#include <brulite/paths.h>
#include <brulite/vcoreapplication.h>
#include <cloudservice/standin.h>
#include <cloudservice/vcloudsvrproxy.h>
#include <platform/blocking.h>
#include <vyn/profile.h>

#include <QDir>
#include <QPointer>

#include <algorithm>
#include <memory>
#include <tuple>
#include <utility>

namespace recentfiles {

namespace {

constexpr int MostCloudFolders = 40;

// Empty while nobody is signed in.
QString currentUser()
{
    VLumoIpcLoginCache login;
    VCoreApplication::instance()->getCloudSvrProxy()->getUserLoginInfo(&login);
    return login.logined ? login.userId : QString();
}

bool belongsTo(const Entry &entry, const QString &user)
{
    return !entry.isCloud() || (!user.isEmpty() && (entry.user.isEmpty() || entry.user == user));
}

bool isShownTo(const Entry &entry, const QString &user)
{
    return belongsTo(entry, user) && !(entry.isCloud() && entry.name.isEmpty());
}

bool isCloudReachable()
{
    return !currentUser().isEmpty() && !vyn::Profile::instance().option("cloud/offline").toBool();
}

template <typename Predicate>
int removeIf(Entries &entries, Predicate matches)
{
    const int before = entries.size();
    entries.erase(std::remove_if(entries.begin(), entries.end(), matches), entries.end());
    return before - entries.size();
}

void dropOldestFiles(Entries &entries, int room)
{
    removeIf(entries, [&room](const Entry &entry) {
        return entry.isFile() && !entry.fixed.isValid() && room-- <= 0;
    });
}

cloudservice::ItemReference referenceTo(const Entry &entry)
{
    return {entry.groupId, entry.fileId, entry.path};
}

// An item that the cloud does not know keeps its entry, unseen, in case it comes back.
void takeCloudAnswer(Entry &entry, const GetCloudFileInfoResult &answer)
{
    const tev::lumo::CloudItem &item = answer.itemInfo;
    if (answer.state != tev::lumo::ResultState::Succeeded
        || (item.type == "folder") == entry.isFile()) {
        entry.name.clear();
        return;
    }
    entry.groupId = QString::fromStdString(item.groupId);
    entry.fileId = QString::fromStdString(item.fileId);
    entry.name = QString::fromStdString(item.name);
    entry.path = QString::fromStdString(item.cache);
    entry.cloudPath = QString::fromStdString(answer.path);
    entry.idPath = QString::fromStdString(answer.ids);
    entry.size = item.size;
    entry.modified = item.mtime;
    entry.fileState = item.fileState;
}

QVariant parameter(const QVariantMap &parameters, RecordParamKey key)
{
    return parameters.value(parameterKey(key));
}

// The time is the change's own, so that the change comes out the same when it is applied again to
// what the file holds.
void setFixedOn(Entry &entry, bool fixed, const QDateTime &now)
{
    if (fixed != entry.fixed.isValid())
        entry.fixed = fixed ? now : QDateTime();
}

// The size and the existence of a file are not taken: the disk and the cloud know them.
void takeParameters(Entry &entry, const QVariantMap &parameters, const QDateTime &now)
{
    if (const QDateTime used = parameter(parameters, RecordParamKey::AccessTime).toDateTime();
        used.isValid()) {
        entry.used = used.toUTC();
    }
    if (const QVariant fixed = parameter(parameters, RecordParamKey::Fixed); fixed.isValid())
        setFixedOn(entry, fixed.toBool(), now);
    if (const QDateTime time = parameter(parameters, RecordParamKey::FixedTime).toDateTime();
        time.isValid() && entry.fixed.isValid()) {
        entry.fixed = time.toUTC();
    }
    if (const QVariant starred = parameter(parameters, RecordParamKey::Starred); starred.isValid())
        entry.starred = starred.toBool();
    if (const QVariant state = parameter(parameters, RecordParamKey::ConflictState);
        state.isValid()) {
        entry.conflictState = state.toInt();
    }
}

std::optional<Entry> newEntry(int type, const QString &path)
{
    std::optional<Entry> entry = Entry::fromJson({{"type", type}, {"path", path}});
    if (!entry)
        return std::nullopt;
    if (entry->type == LocalFileRecord && brulite::checkIsCloudFile(path))
        entry->type = RoamingFileRecord;
    if (entry->isCloud()) {
        entry->user = currentUser();
        takeCloudAnswer(*entry, cloudservice::lookUp({referenceTo(*entry)}).front());
    }
    return entry;
}

// It takes the place of an earlier entry for the same thing, and keeps that one's marks. Its time
// of use is set already.
void putOnTop(Entries &entries, Entry added, const QVariantMap &parameters, int room)
{
    const QString identity = added.identity();
    for (int i = entries.size() - 1; i >= 0; --i) {
        if (entries.at(i).identity() != identity)
            continue;
        const Entry known = entries.takeAt(i);
        added.fixed = known.fixed;
        added.position = known.position;
        added.starred = known.starred;
    }
    takeParameters(added, parameters, added.used);
    const auto isNewer = [&added](const Entry &entry) { return entry.used > added.used; };
    entries.insert(std::partition_point(entries.begin(), entries.end(), isNewer), added);
    if (added.isFile())
        dropOldestFiles(entries, room);
}

// All that can change in a record of this library.
auto changeableFields(const RecordInfo &record)
{
    return std::tie(record.fileName, record.fileAbsPath, record.fileId, record.cloudPath,
                    record.fileSize, record.modifyTime, record.fileAccessTime, record.fixedTime,
                    record.isExist, record.isStarTaged, record.fileState, record.conflictState,
                    record.recentPos);
}

} // namespace

QString parameterKey(RecordParamKey parameter)
{
    return "recordParam" + QString::number(int(parameter));
}

Library &Library::instance()
{
    static QPointer<Library> library;
    if (!library)
        library = new Library;
    return *library;
}

Library::Library()
    : QObject(QCoreApplication::instance())
{
    // A reading that comes after its patience, once a profile that stalled answers again, is told
    // as any change is.
    m_store.setLateAnswer(this, [this](const std::optional<Store::Reading> &reading) {
        report([&] { m_store.adopt(*reading); });
    });
    // What the file holds to begin with is no change of which anyone is told. Those who ask
    // meanwhile are answered after it.
    m_store.read(this, [this](const std::optional<Store::Reading> &reading) {
        if (reading)
            m_store.adopt(*reading);
    });
}

Library::~Library()
{
    shutDown();
}

void Library::shutDown()
{
    m_stopping = true;
    m_pool.clear();
    m_pool.waitForDone();
    m_store.finish();
}

void Library::activate()
{
    later([this] {
        m_active = true;
        emit sigInitFinished();
    });
}

void Library::load(RecordType types, bool immediately)
{
    const auto finish = [this, types, immediately] {
        m_loadedTypes |= types;
        if (immediately) {
            emit sigLoadImmediateFinish(types);
            return;
        }
        if (types & FileLikeRecords)
            emit sigRecentFileListChanged();
        if (types & FolderLikeRecords)
            emit sigRecentFoldersListChanged();
    };

    refresh([this, types, finish] {
        if (types & LocalFileRecord)
            readLocalFacts([this, finish] { later(finish); });
        else
            later(finish);
    });
}

RecordInfoList Library::records(int types, int count) const
{
    const QString user = currentUser();
    RecordInfoList records;
    for (const Entry &entry : m_store.entries()) {
        if (records.size() == count)
            break;
        if ((entry.type & types) && isShownTo(entry, user))
            records.append(entry.toRecord(m_facts.value(entry.path)));
    }
    return records;
}

std::optional<Entry> Library::find(const QString &key) const
{
    const QString user = currentUser();
    for (const Entry &entry : m_store.entries()) {
        if (belongsTo(entry, user) && entry.hasKey(key))
            return entry;
    }
    return std::nullopt;
}

void Library::add(const QVariantMap &parameters)
{
    const int type = parameter(parameters, RecordParamKey::Type).toInt();
    const QStringList paths = parameter(parameters, RecordParamKey::Path).toStringList();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    Entries added;
    QStringList local;
    for (const QString &path : paths) {
        if (std::optional<Entry> entry = newEntry(type, path)) {
            entry->used = now;
            added.append(*entry);
            if (entry->type == LocalFileRecord)
                local.append(entry->path);
        }
    }
    if (added.isEmpty())
        return;

    const int room = VCoreApplication::instance()->getRecentFilesMaxCount();
    report([&] {
        m_store.change([added, parameters, room](Entries &entries) {
            for (const Entry &entry : added)
                putOnTop(entries, entry, parameters, room);
        });
    });
    readFactsOf(local);
}

bool Library::update(const QVariantMap &parameters)
{
    const QString fileId = parameter(parameters, RecordParamKey::FileId).toString();
    const QString path = parameter(parameters, RecordParamKey::Path).toString();
    const QString name = parameter(parameters, RecordParamKey::FileName).toString();
    const QString key = fileId.isEmpty() ? path : fileId;
    const bool renames = !name.isEmpty() && !name.contains('/');
    const QDateTime now = QDateTime::currentDateTimeUtc();
    bool found = false;
    report([&] {
        found = changeEntry(key, [parameters, name, renames, now](Entry &entry) {
            takeParameters(entry, parameters, now);
            if (!renames)
                return;
            entry.path = QFileInfo(entry.path).dir().filePath(name);
            if (entry.isCloud())
                entry.name = name;
        });
    });
    if (found && renames) {
        if (const std::optional<Entry> renamed = find(key); renamed && !renamed->isCloud())
            readFactsOf({renamed->path});
    }
    return found;
}

bool Library::remove(const QString &key)
{
    const QString user = currentUser();
    const auto matches = [user, key](const Entry &entry) {
        return belongsTo(entry, user) && entry.hasKey(key);
    };
    const Entries &entries = m_store.entries();
    const bool found = std::any_of(entries.cbegin(), entries.cend(), matches);
    report([&] { m_store.change([matches](Entries &stored) { removeIf(stored, matches); }); });
    return found;
}

// The caller has put the folder there already, so it is not told.
void Library::setPosition(const QString &key, int position)
{
    refresh([this, key, position] {
        changeEntry(key, [position](Entry &entry) { entry.position = position; });
    });
}

void Library::setFixed(const QString &key, bool fixed)
{
    const QDateTime now = QDateTime::currentDateTimeUtc();
    report(
        [&] { changeEntry(key, [fixed, now](Entry &entry) { setFixedOn(entry, fixed, now); }); });
}

void Library::checkLocalRecords()
{
    refresh([this] { readLocalFacts([] {}); });
}

void Library::removeMissing(RecordType types)
{
    readLocalFacts([this, types] {
        QSet<QString> missing;
        for (auto facts = m_facts.cbegin(); facts != m_facts.cend(); ++facts) {
            if (!facts->exists)
                missing.insert(facts.key());
        }
        const auto isMissing = [types, missing](const Entry &entry) {
            return (entry.type & types) && !entry.isCloud() && missing.contains(entry.path);
        };
        report([&] {
            m_store.change([isMissing](Entries &entries) { removeIf(entries, isMissing); });
        });
    });
}

void Library::updateRoamingFiles(const QString &source, bool first)
{
    const bool reachable = isCloudReachable();
    const auto finish = [this, reachable, source, first] {
        later([=] { emit sigRecentFileRecordsProcessed(reachable, source, first, true); });
    };
    checkLocalRecords();
    if (reachable)
        askCloud(RoamingFileRecord, source, finish);
    else
        finish();
}

void Library::updateCloudFolders()
{
    refresh([this] {
        if (isCloudReachable())
            askCloud(RoamingFolderRecord, {}, [] {});
    });
}

void Library::pinCloudFolder(const QString &fileId, const QString &groupId)
{
    if (!isCloudReachable())
        return;
    Entry pin;
    pin.type = RoamingFolderRecord;
    pin.user = currentUser();
    pin.groupId = groupId;
    pin.fileId = fileId;
    pin.used = QDateTime::currentDateTimeUtc();

    const auto lookUp = [pin]() mutable {
        takeCloudAnswer(pin, cloudservice::lookUp({referenceTo(pin)}).front());
        return pin;
    };
    inBackground<Entry>(lookUp, [this](const Entry &folder) {
        if (folder.name.isEmpty())
            return;
        if (records(RoamingFolderRecord, -1).size() >= MostCloudFolders)
            emit sigFavoriteItemsLimit();
        else
            report(
                [&] { m_store.change([folder](Entries &entries) { entries.prepend(folder); }); });
    });
}

Library::Snapshot Library::snapshot() const
{
    const QString user = currentUser();
    Snapshot records;
    for (const Entry &entry : m_store.entries()) {
        if (isShownTo(entry, user))
            records.insert(entry.identity(), entry.toRecord(m_facts.value(entry.path)));
    }
    return records;
}

// What other processes have changed is taken in behind the caller; then, from the event loop, the
// action runs, once it has been taken in or the file has not answered in time.
void Library::refresh(const Action &then)
{
    m_store.read(this, [this, then](const std::optional<Store::Reading> &reading) {
        if (reading)
            report([&] { m_store.adopt(*reading); });
        if (then)
            then();
    });
}

// Makes the change, and tells from the event loop what has come of it.
void Library::report(const Action &change, const QString &source)
{
    Snapshot before = snapshot();
    change();
    const Snapshot after = snapshot();

    RecordInfoList newFolders;
    RecordInfoList newFiles;
    RecordInfoList changed;
    for (auto record = after.cbegin(); record != after.cend(); ++record) {
        const RecordInfo old = before.take(record.key());
        if (old.type == NoRecord)
            (record->type & (LocalFileRecord | RoamingFileRecord) ? newFiles : newFolders) +=
                *record;
        else if (changeableFields(old) != changeableFields(*record))
            changed += *record;
    }

    later([=, removed = before.values()] {
        if (!removed.isEmpty())
            emit sigRecentRecordsRemoved(removed);
        if (!newFolders.isEmpty())
            emit sigRecentRecordsAdded(newFolders);
        if (!changed.isEmpty())
            emit sigRecentRecordsInfoChanged(changed);
        if (!newFiles.isEmpty())
            emit sigRecentFileRecordsAdded(newFiles, source, true, true);
    });
}

bool Library::changeEntry(const QString &key, const std::function<void(Entry &)> &apply)
{
    const QString user = currentUser();
    const auto matches = [user, key](const Entry &entry) {
        return belongsTo(entry, user) && entry.hasKey(key);
    };
    const Entries &entries = m_store.entries();
    const bool found = std::any_of(entries.cbegin(), entries.cend(), matches);
    m_store.change([matches, apply](Entries &stored) {
        for (Entry &entry : stored) {
            if (matches(entry))
                apply(entry);
        }
    });
    return found;
}

void Library::later(const Action &action)
{
    QMetaObject::invokeMethod(this, action, Qt::QueuedConnection);
}

template <typename Result>
void Library::inBackground(std::function<Result()> work, std::function<void(const Result &)> then)
{
    if (m_stopping)
        return;
    m_pool.start([this, work, then] {
        const auto result = std::make_shared<Result>();
        const auto compute = [work, result](const platform::CancelTest &) { *result = work(); };
        if (platform::runUnlessStuck(compute, [this] { return m_stopping.load(); }))
            later([then, result] { then(*result); });
    });
}

void Library::readLocalFacts(const Action &then)
{
    using Facts = QHash<QString, LocalFacts>;
    const auto read = [entries = m_store.entries()] {
        Facts facts;
        for (const Entry &entry : entries) {
            if (entry.isFile() && !entry.isCloud())
                facts.insert(entry.path, LocalFacts::of(entry.path));
        }
        return facts;
    };
    inBackground<Facts>(read, [this, then](const Facts &facts) {
        report([&] { m_facts.insert(facts); });
        then();
    });
}

void Library::readFactsOf(const QStringList &paths)
{
    using Facts = QHash<QString, LocalFacts>;
    if (paths.isEmpty())
        return;
    const auto read = [paths] {
        Facts facts;
        for (const QString &path : paths)
            facts.insert(path, LocalFacts::of(path));
        return facts;
    };
    inBackground<Facts>(read,
                        [this](const Facts &facts) { report([&] { m_facts.insert(facts); }); });
}

void Library::askCloud(RecordType type, const QString &source, const Action &then)
{
    const QString user = currentUser();
    QStringList identities;
    std::vector<cloudservice::ItemReference> references;
    for (const Entry &entry : m_store.entries()) {
        if (entry.type == type && belongsTo(entry, user)) {
            identities.append(entry.identity());
            references.push_back(referenceTo(entry));
        }
    }
    if (references.empty()) {
        then();
        return;
    }

    using Answers = std::vector<GetCloudFileInfoResult>;
    const auto takeAnswers = [=](const Answers &answers) {
        const auto apply = [identities, answers](Entries &entries) {
            for (Entry &entry : entries) {
                if (const int i = identities.indexOf(entry.identity()); i >= 0)
                    takeCloudAnswer(entry, answers[i]);
            }
        };
        report([&] { m_store.change(apply); }, source);
        then();
    };
    inBackground<Answers>([references] { return cloudservice::lookUp(references); }, takeAnswers);
}

} // namespace recentfiles
