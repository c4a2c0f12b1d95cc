#include "fileinfo.h"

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

constexpr Field Fields[] = {
    field<&FileInfo::icon>(Qt::DecorationRole),
    field<&FileInfo::kind>(KindRole),
    field<&FileInfo::appType>(AppTypeRole),
    field<&FileInfo::fileName>(FileNameRole),
    field<&FileInfo::path>(PathRole),
    field<&FileInfo::filePath>(FilePathRole),
    field<&FileInfo::aliasName>(AliasNameRole),
    field<&FileInfo::displayName>(DisplayNameRole),
    field<&FileInfo::linkTarget>(LinkTargetRole),
    field<&FileInfo::linkTargetName>(LinkTargetNameRole),
    field<&FileInfo::isLink>(IsLinkRole),
    field<&FileInfo::baseName>(BaseNameRole),
    field<&FileDetails::thumbnail>(ThumbnailRole),
    field<&FileDetails::originTerminal>(OriginTerminalRole, ReadOnly),
    field<&FileDetails::lastModifyTerminal>(LastModifyTerminalRole, ReadOnly),
    field<&FileDetails::originalDeviceType>(OriginalDeviceTypeRole),
    field<&FileDetails::originalDeviceId>(OriginalDeviceIdRole, ReadOnly),
    field<&FileDetails::currentDeviceType>(CurrentDeviceTypeRole),
    field<&FileDetails::currentDeviceId>(CurrentDeviceIdRole),
    field<&FileDetails::lastOperationType>(LastOperationTypeRole),
    field<&FileInfo::size>(SizeRole),
    field<&FileInfo::sizeText>(SizeTextRole),
    field<&FileInfo::accessTime>(AccessTimeRole),
    field<&FileInfo::modifyTime>(ModifyTimeRole),
    field<&FileInfo::modifyTimeText>(ModifyTimeTextRole),
    field<&FileInfo::extraInt1>(ExtraInt1Role),
    field<&FileInfo::cloudMark>(CloudMarkRole),
    field<&FileInfo::networkPath>(IsNetworkPathRole),
    field<&FileInfo::sharedToMe>(IsSharedToMeRole, ReadOnly),
    field<&FileInfo::fixed>(IsFixedRole),
    field<&FileDetails::fixedTime>(FixedTimeRole),
    field<&FileInfo::available>(AvailableRole),
    field<&FileInfo::recentRecord>(IsRecentRecordRole),
    field<&FileInfo::grouped>(IsGroupedRole),
    field<&FileInfo::group>(GroupRole),
    field<&FileInfo::sharedItem>(IsSharedItemRole),
    field<&FileInfo::starred>(IsStarredRole),
    field<&FileInfo::marked>(IsMarkedRole),
    field<&FileInfo::reminderSilent>(ReminderSilentRole),
    field<&FileInfo::reminderHidden>(ReminderHiddenRole),
    field<&FileInfo::reminderCount>(ReminderCountRole),
    field<&FileInfo::canOpen>(CanOpenRole),
    field<&FileInfo::locationEntryFlag>(LocationEntryFlagRole),
    field<&FileInfo::canDragOut>(CanDragOutRole, ReadOnly),
    field<&FileInfo::canDrag>(CanDragRole, ReadOnly),
    field<&FileInfo::canRename>(CanRenameRole, ReadOnly),
    field<&FileInfo::canDelete>(CanDeleteRole, Quiet),
    field<&FileInfo::cloudFolderFlag>(CloudFolderFlagRole),
    field<&FileInfo::cloudDerivedFlag>(CloudDerivedFlagRole),
    field<&FileInfo::capabilityFlag1>(CapabilityFlag1Role, ReadOnly),
    field<&FileInfo::capabilityFlag2>(CapabilityFlag2Role, ReadOnly),
    field<&FileInfo::sortable>(SortableRole, ReadOnly),
    field<&FileInfo::canPin>(CanPinRole, ReadOnly),
    field<&FileInfo::capabilityFlag3>(CapabilityFlag3Role, ReadOnly),
    field<&FileInfo::capabilityFlag4>(CapabilityFlag4Role, ReadOnly),
    field<&FileInfo::capabilityFlag5>(CapabilityFlag5Role, ReadOnly),
    field<&FileInfo::renameFlag>(RenameFlagRole, Untyped),
    field<&FileInfo::cloudStateFlag>(CloudStateFlagRole, ReadOnly),
    field<&FileInfo::capabilityFlag6>(CapabilityFlag6Role, Quiet),
    field<&FileInfo::capabilityFlag7>(CapabilityFlag7Role, Quiet),
    field<&FileInfo::processing>(IsProcessingRole, Quiet),
    field<&FileDetails::syncTaskId>(SyncTaskIdRole),
    field<&FileDetails::fileId>(FileIdRole),
    field<&FileDetails::itemGroupId>(ItemGroupIdRole, ReadOnly),
    field<&FileDetails::groupId>(GroupIdRole),
    field<&FileDetails::parentId>(ParentIdRole),
    field<&FileDetails::roamingId>(RoamingIdRole),
    field<&FileDetails::recordTaskId>(RecordTaskIdRole),
    field<&FileDetails::thumbnailId>(ThumbnailIdRole),
    field<&FileDetails::originType>(OriginTypeRole),
    field<&FileInfo::roamingFileSize>(RoamingFileSizeRole),
    field<&FileDetails::itemKey>(ItemKeyRole),
    field<&FileDetails::itemId>(ItemIdRole),
    field<&FileDetails::locationPath>(LocationPathRole),
    field<&FileDetails::roamingPath>(RoamingPathRole),
    field<&FileInfo::virtualType>(VirtualTypeRole),
    field<&FileDetails::cloudText1>(CloudText1Role),
    field<&FileDetails::lastUserId>(LastUserIdRole),
    field<&FileDetails::cloudText2>(CloudText2Role),
    field<&FileInfo::fileState>(FileStateRole),
    field<&FileInfo::progress>(ProgressRole),
    field<&FileDetails::taskId>(TaskIdRole),
    field<&FileDetails::taskText>(TaskTextRole),
    field<&FileInfo::conflictState>(ConflictStateRole),
    field<&FileInfo::cloudInt1>(CloudInt1Role),
    field<&FileInfo::extraInt2>(ExtraInt2Role),
    field<&FileInfo::extraFlag1>(ExtraFlag1Role),
    field<&FileDetails::extraText1>(ExtraText1Role),
    field<&FileInfo::hoverState>(HoverStateRole, IfChanged),
    field<&FileInfo::hoverPart>(HoverPartRole, IfChanged),
    field<&FileInfo::downloadProgress>(DownloadProgressRole),
    field<&FileInfo::transferCancelable>(TransferCancelableRole),
    field<&FileDetails::transferStartTime>(TransferStartTimeRole, Quiet),
    field<&FileDetails::transferTime2>(TransferTime2Role, Quiet),
    field<&FileInfo::layoutFlag>(LayoutFlagRole),
    field<&FileDetails::favoriteId>(FavoriteIdRole),
    field<&FileDetails::favoriteFileId>(FavoriteFileIdRole),
    field<&FileInfo::roaming>(IsRoamingRole),
    field<&FileInfo::groupRecord>(IsGroupRecordRole),
    field<&FileInfo::cloudShareFlag>(CloudShareFlagRole),
    field<&FileInfo::capabilityFlag8>(CapabilityFlag8Role, ReadOnly),
    field<&FileInfo::lockFlag>(LockFlagRole, ReadOnly),
    field<&FileDetails::selectionKey>(SelectionKeyRole, ReadOnly),
    field<&FileInfo::cloudInt2>(CloudInt2Role, ReadOnly),
    field<&FileInfo::folderType>(FolderTypeRole),
    field<&FileInfo::capabilityFlag9>(CapabilityFlag9Role, ReadOnly),
    field<&FileInfo::extraFlag2>(ExtraFlag2Role),
    field<&FileInfo::menuFlag>(MenuFlagRole),
    field<&FileInfo::extraInt3>(ExtraInt3Role),
    field<&FileDetails::extraText2>(ExtraText2Role),
    field<&FileInfo::capabilityFlag10>(CapabilityFlag10Role),
    field<&FileInfo::recentPos>(RecentPosRole),
    field<&FileDetails::fileSourceType>(FileSourceTypeRole),
    field<&FileInfo::syncFolder>(IsSyncFolderRole),
    field<&FileDetails::syncFolderPath>(SyncFolderPathRole),
    field<&FileDetails::pathEx>(PathExRole, CloudPath),
    field<&FileDetails::linkUserName>(LinkUserNameRole),
    field<&FileDetails::corpIdEx>(CorpIdExRole),
    field<&FileDetails::deviceDetail>(DeviceDetailRole),
    field<&FileDetails::deviceId>(DeviceIdRole),
    field<&FileInfo::deviceSelf>(IsDeviceSelfRole),
    field<&FileDetails::fileTypeEx>(FileTypeExRole),
    field<&FileDetails::fileSubTypeEx>(FileSubTypeExRole),
    field<&FileInfo::capabilityFlag11>(CapabilityFlag11Role, ReadOnly),
    field<&FileDetails::companyTmpPath>(CompanyTmpPathRole, CloudPath),
    field<&FileDetails::cloudText3>(CloudText3Role),
    field<&FileDetails::extraText3>(ExtraText3Role),
    field<&FileDetails::extraText4>(ExtraText4Role),
    field<&FileInfo::extraInt4>(ExtraInt4Role),
    field<&FileInfo::extraInt5>(ExtraInt5Role),
    field<&FileDetails::entryText1>(EntryText1Role),
    field<&FileDetails::entryText2>(EntryText2Role),
    field<&FileDetails::orderKey>(OrderKeyRole),
};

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
