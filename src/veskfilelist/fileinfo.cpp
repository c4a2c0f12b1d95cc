#include "fileinfo.h"

#include "util/filetypes.h"
#include "util/itemtexts.h"
#include "util/localpaths.h"

#include <array>
#include <type_traits>

namespace {

// What writing a role does.
enum Rule {
    Typed,     // takes a variant of the member's type
    Quiet,     // likewise, but no view needs to know
    IfChanged, // likewise, but refuses the value that it already has
    CloudPath, // likewise, with backslashes for slashes
    Untyped,   // converts whatever it is given
    ReadOnly,
};

struct Field
{
    int role;
    Rule rule;
    int type;
    QVariant (*read)(const FileInfo &);
    void (*write)(FileInfo &, const QVariant &);
};

template <typename T>
const T &member(const FileInfo &info, T FileInfo::*pointer)
{
    return info.*pointer;
}

template <typename T>
const T &member(const FileInfo &info, T FileDetails::*pointer)
{
    return (*info.details).*pointer;
}

template <typename T>
void assign(FileInfo &info, T FileInfo::*pointer, const QVariant &value)
{
    info.*pointer = value.value<T>();
}

template <typename T>
void assign(FileInfo &info, T FileDetails::*pointer, const QVariant &value)
{
    info.details.edit().*pointer = value.value<T>();
}

template <auto Pointer>
constexpr Field field(int role, Rule rule = Typed)
{
    using Type = std::decay_t<decltype(member(std::declval<FileInfo>(), Pointer))>;
    return {role, rule, qMetaTypeId<Type>(),
            [](const FileInfo &info) { return QVariant::fromValue(member(info, Pointer)); },
            [](FileInfo &info, const QVariant &value) { assign(info, Pointer, value); }};
}

// A bit has no member pointer, so its role reaches it through a pair of functions.
#define BIT(member)                                                                                \
    [](const FileInfo &info) { return QVariant(bool(info.member)); },                              \
        [](FileInfo &info, const QVariant &value) { info.member = value.value<bool>(); }

constexpr Field flag(int role, QVariant (*read)(const FileInfo &),
                     void (*write)(FileInfo &, const QVariant &), Rule rule = Typed)
{
    return {role, rule, QMetaType::Bool, read, write};
}

// A text that a row may derive, read and written through its functions.
template <QString (FileInfo::*Get)() const, void (FileInfo::*Set)(const QString &)>
constexpr Field text(int role)
{
    return {role, Typed, QMetaType::QString,
            [](const FileInfo &info) { return QVariant((info.*Get)()); },
            [](FileInfo &info, const QVariant &value) { (info.*Set)(value.toString()); }};
}

// The picture goes out and comes in as a QPixmap, which only the GUI thread asks for.
constexpr Field picture(int role)
{
    return {
        role, Typed, QMetaType::QPixmap,
        [](const FileInfo &info) { return QVariant::fromValue(info.details->thumbnail.pixmap()); },
        [](FileInfo &info, const QVariant &value) {
            info.details.edit().thumbnail = value.value<QPixmap>();
        }};
}

constexpr Field Fields[] = {
    field<&FileInfo::icon>(Qt::DecorationRole),
    field<&FileInfo::kind>(KindRole),
    field<&FileDetails::appType>(AppTypeRole),
    field<&FileInfo::fileName>(FileNameRole),
    field<&FileInfo::path>(PathRole),
    text<&FileInfo::filePath, &FileInfo::setFilePath>(FilePathRole),
    field<&FileDetails::aliasName>(AliasNameRole),
    field<&FileInfo::displayName>(DisplayNameRole),
    field<&FileInfo::linkTarget>(LinkTargetRole),
    field<&FileInfo::linkTargetName>(LinkTargetNameRole),
    flag(IsLinkRole, BIT(isLink)),
    text<&FileInfo::baseName, &FileInfo::setBaseName>(BaseNameRole),
    picture(ThumbnailRole),
    field<&FileDetails::originTerminal>(OriginTerminalRole, ReadOnly),
    field<&FileDetails::lastModifyTerminal>(LastModifyTerminalRole, ReadOnly),
    field<&FileDetails::originalDeviceType>(OriginalDeviceTypeRole),
    field<&FileDetails::originalDeviceId>(OriginalDeviceIdRole, ReadOnly),
    field<&FileDetails::currentDeviceType>(CurrentDeviceTypeRole),
    field<&FileDetails::currentDeviceId>(CurrentDeviceIdRole),
    field<&FileDetails::lastOperationType>(LastOperationTypeRole),
    field<&FileInfo::size>(SizeRole),
    text<&FileInfo::sizeText, &FileInfo::setSizeText>(SizeTextRole),
    field<&FileInfo::accessTime>(AccessTimeRole),
    field<&FileInfo::modifyTime>(ModifyTimeRole),
    field<&FileInfo::modifyTimeText>(ModifyTimeTextRole),
    field<&FileDetails::extraInt1>(ExtraInt1Role),
    field<&FileDetails::cloudMark>(CloudMarkRole),
    flag(IsNetworkPathRole, BIT(networkPath)),
    flag(IsSharedToMeRole, BIT(sharedToMe), ReadOnly),
    flag(IsFixedRole, BIT(fixed)),
    field<&FileDetails::fixedTime>(FixedTimeRole),
    flag(AvailableRole, BIT(available)),
    flag(IsRecentRecordRole, BIT(recentRecord)),
    flag(IsGroupedRole, BIT(grouped)),
    field<&FileInfo::group>(GroupRole),
    flag(IsSharedItemRole, BIT(sharedItem)),
    flag(IsStarredRole, BIT(starred)),
    flag(IsMarkedRole, BIT(marked)),
    flag(ReminderSilentRole, BIT(reminderSilent)),
    flag(ReminderHiddenRole, BIT(reminderHidden)),
    field<&FileDetails::reminderCount>(ReminderCountRole),
    flag(CanOpenRole, BIT(canOpen)),
    flag(LocationEntryFlagRole, BIT(locationEntryFlag)),
    flag(CanDragOutRole, BIT(canDragOut), ReadOnly),
    flag(CanDragRole, BIT(canDrag), ReadOnly),
    flag(CanRenameRole, BIT(canRename), ReadOnly),
    flag(CanDeleteRole, BIT(canDelete), Quiet),
    flag(CloudFolderFlagRole, BIT(cloudFolderFlag)),
    flag(CloudDerivedFlagRole, BIT(cloudDerivedFlag)),
    flag(CapabilityFlag1Role, BIT(capabilityFlag1), ReadOnly),
    flag(CapabilityFlag2Role, BIT(capabilityFlag2), ReadOnly),
    flag(SortableRole, BIT(sortable), ReadOnly),
    flag(CanPinRole, BIT(canPin), ReadOnly),
    flag(CapabilityFlag3Role, BIT(capabilityFlag3), ReadOnly),
    flag(CapabilityFlag4Role, BIT(capabilityFlag4), ReadOnly),
    flag(CapabilityFlag5Role, BIT(capabilityFlag5), ReadOnly),
    flag(RenameFlagRole, BIT(renameFlag), Untyped),
    flag(CloudStateFlagRole, BIT(cloudStateFlag), ReadOnly),
    flag(CapabilityFlag6Role, BIT(capabilityFlag6), Quiet),
    flag(CapabilityFlag7Role, BIT(capabilityFlag7), Quiet),
    flag(IsProcessingRole, BIT(processing), Quiet),
    field<&FileDetails::syncTaskId>(SyncTaskIdRole),
    field<&FileDetails::fileId>(FileIdRole),
    field<&FileDetails::itemGroupId>(ItemGroupIdRole, ReadOnly),
    field<&FileDetails::groupId>(GroupIdRole),
    field<&FileDetails::parentId>(ParentIdRole),
    field<&FileDetails::roamingId>(RoamingIdRole),
    field<&FileDetails::recordTaskId>(RecordTaskIdRole),
    field<&FileDetails::thumbnailId>(ThumbnailIdRole),
    field<&FileDetails::originType>(OriginTypeRole),
    field<&FileDetails::roamingFileSize>(RoamingFileSizeRole),
    field<&FileDetails::itemKey>(ItemKeyRole),
    field<&FileDetails::itemId>(ItemIdRole),
    field<&FileDetails::locationPath>(LocationPathRole),
    field<&FileDetails::roamingPath>(RoamingPathRole),
    field<&FileDetails::virtualType>(VirtualTypeRole),
    field<&FileDetails::cloudText1>(CloudText1Role),
    field<&FileDetails::lastUserId>(LastUserIdRole),
    field<&FileDetails::cloudText2>(CloudText2Role),
    field<&FileDetails::fileState>(FileStateRole),
    field<&FileDetails::progress>(ProgressRole),
    field<&FileDetails::taskId>(TaskIdRole),
    field<&FileDetails::taskText>(TaskTextRole),
    field<&FileDetails::conflictState>(ConflictStateRole),
    field<&FileDetails::cloudInt1>(CloudInt1Role),
    field<&FileDetails::extraInt2>(ExtraInt2Role),
    flag(ExtraFlag1Role, BIT(extraFlag1)),
    field<&FileDetails::extraText1>(ExtraText1Role),
    field<&FileInfo::hoverState>(HoverStateRole, IfChanged),
    field<&FileInfo::hoverPart>(HoverPartRole, IfChanged),
    field<&FileDetails::downloadProgress>(DownloadProgressRole),
    flag(TransferCancelableRole, BIT(transferCancelable)),
    field<&FileDetails::transferStartTime>(TransferStartTimeRole, Quiet),
    field<&FileDetails::transferTime2>(TransferTime2Role, Quiet),
    flag(LayoutFlagRole, BIT(layoutFlag)),
    field<&FileDetails::favoriteId>(FavoriteIdRole),
    field<&FileDetails::favoriteFileId>(FavoriteFileIdRole),
    flag(IsRoamingRole, BIT(roaming)),
    flag(IsGroupRecordRole, BIT(groupRecord)),
    flag(CloudShareFlagRole, BIT(cloudShareFlag)),
    flag(CapabilityFlag8Role, BIT(capabilityFlag8), ReadOnly),
    flag(LockFlagRole, BIT(lockFlag), ReadOnly),
    field<&FileDetails::selectionKey>(SelectionKeyRole, ReadOnly),
    field<&FileDetails::cloudInt2>(CloudInt2Role, ReadOnly),
    field<&FileDetails::folderType>(FolderTypeRole),
    flag(CapabilityFlag9Role, BIT(capabilityFlag9), ReadOnly),
    flag(ExtraFlag2Role, BIT(extraFlag2)),
    flag(MenuFlagRole, BIT(menuFlag)),
    field<&FileDetails::extraInt3>(ExtraInt3Role),
    field<&FileDetails::extraText2>(ExtraText2Role),
    flag(CapabilityFlag10Role, BIT(capabilityFlag10)),
    field<&FileInfo::recentPos>(RecentPosRole),
    field<&FileDetails::fileSourceType>(FileSourceTypeRole),
    flag(IsSyncFolderRole, BIT(syncFolder)),
    field<&FileDetails::syncFolderPath>(SyncFolderPathRole),
    field<&FileDetails::pathEx>(PathExRole, CloudPath),
    field<&FileDetails::linkUserName>(LinkUserNameRole),
    field<&FileDetails::corpIdEx>(CorpIdExRole),
    field<&FileDetails::deviceDetail>(DeviceDetailRole),
    field<&FileDetails::deviceId>(DeviceIdRole),
    flag(IsDeviceSelfRole, BIT(deviceSelf)),
    field<&FileDetails::fileTypeEx>(FileTypeExRole),
    field<&FileDetails::fileSubTypeEx>(FileSubTypeExRole),
    flag(CapabilityFlag11Role, BIT(capabilityFlag11), ReadOnly),
    field<&FileDetails::companyTmpPath>(CompanyTmpPathRole, CloudPath),
    field<&FileDetails::cloudText3>(CloudText3Role),
    field<&FileDetails::extraText3>(ExtraText3Role),
    field<&FileDetails::extraText4>(ExtraText4Role),
    field<&FileDetails::extraInt4>(ExtraInt4Role),
    field<&FileDetails::extraInt5>(ExtraInt5Role),
    field<&FileDetails::entryText1>(EntryText1Role),
    field<&FileDetails::entryText2>(EntryText2Role),
    field<&FileDetails::orderKey>(OrderKeyRole),
};

#undef BIT

constexpr auto FieldsByRole = [] {
    std::array<const Field *, OrderKeyRole + 1> byRole{};
    for (const Field &field : Fields)
        byRole[field.role] = &field;
    return byRole;
}();

const Field *fieldOf(int role)
{
    return role >= 0 && role < int(FieldsByRole.size()) ? FieldsByRole[role] : nullptr;
}

bool hasFittingType(const Field &field, const QVariant &value)
{
    const int type = value.userType();
    return type == field.type || (type == QMetaType::Float && field.type == QMetaType::Double);
}

} // namespace

FileInfo::FileInfo()
    : isLink(false)
    , networkPath(false)
    , recentRecord(false)
    , roaming(false)
    , groupRecord(false)
    , sharedToMe(false)
    , sharedItem(false)
    , cloudShareFlag(false)
    , cloudStateFlag(false)
    , lockFlag(false)
    , starred(false)
    , syncFolder(false)
    , deviceSelf(false)
    , available(true)
    , sortable(true)
    , fixed(false)
    , grouped(false)
    , layoutFlag(false)
    , marked(false)
    , processing(false)
    , reminderSilent(false)
    , reminderHidden(false)
    , locationEntryFlag(true)
    , renameFlag(false)
    , menuFlag(false)
    , canOpen(true)
    , canDragOut(true)
    , canDrag(true)
    , canRename(true)
    , canDelete(true)
    , canPin(true)
    , transferCancelable(false)
    , cloudFolderFlag(true)
    , cloudDerivedFlag(false)
    , capabilityFlag1(true)
    , capabilityFlag2(false)
    , capabilityFlag3(true)
    , capabilityFlag4(false)
    , capabilityFlag5(false)
    , capabilityFlag6(false)
    , capabilityFlag7(false)
    , capabilityFlag8(true)
    , capabilityFlag9(true)
    , capabilityFlag10(false)
    , capabilityFlag11(true)
    , extraFlag1(false)
    , extraFlag2(false)
    , spareFlag(false)
    , m_filePathSource(GivenFilePath)
    , m_derivesBaseName(false)
    , m_derivesSizeText(false)
{}

QString FileInfo::filePath() const
{
    switch (m_filePathSource) {
    case FileNameInPath:
        return VeskFileListUtil::childPath(path, fileName);
    case PathItself:
        return path;
    case GivenFilePath:
        break;
    }
    return details->filePath;
}

bool FileInfo::hasFilePath(const QString &path) const
{
    switch (m_filePathSource) {
    case FileNameInPath:
        return VeskFileListUtil::isChildPath(path, this->path, fileName);
    case PathItself:
        return path == this->path;
    case GivenFilePath:
        break;
    }
    return path == details->filePath;
}

// The texts that a row is given lie in the details, which a row that is given none keeps free.
void FileInfo::setFilePath(const QString &path)
{
    m_filePathSource = GivenFilePath;
    if (path != details->filePath)
        details.edit().filePath = path;
}

QString FileInfo::baseName() const
{
    return m_derivesBaseName ? VeskFileListUtil::completeBaseNameOf(displayName)
                             : details->baseName;
}

void FileInfo::setBaseName(const QString &name)
{
    m_derivesBaseName = false;
    if (name != details->baseName)
        details.edit().baseName = name;
}

QString FileInfo::sizeText() const
{
    return m_derivesSizeText ? VeskFileListUtil::formatFileSize(size) : details->sizeText;
}

void FileInfo::setSizeText(const QString &text)
{
    m_derivesSizeText = false;
    if (text != details->sizeText)
        details.edit().sizeText = text;
}

QVariant roleValue(const FileInfo &info, int role)
{
    const Field *field = fieldOf(role);
    return field ? field->read(info) : QVariant();
}

RoleWrite setRoleValue(FileInfo &info, int role, const QVariant &value)
{
    const Field *field = fieldOf(role);
    if (!field || field->rule == ReadOnly)
        return RoleWrite::Refused;
    if (field->rule == Untyped) {
        field->write(info, value);
        return RoleWrite::StoredUnreported;
    }
    if (!hasFittingType(*field, value) || (field->rule == IfChanged && field->read(info) == value))
        return RoleWrite::Refused;

    field->write(info, field->rule == CloudPath ? value.toString().replace('/', '\\') : value);
    return field->rule == Quiet ? RoleWrite::StoredQuietly : RoleWrite::Stored;
}
