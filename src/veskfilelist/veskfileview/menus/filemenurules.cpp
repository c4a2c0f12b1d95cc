#include "filemenurules.h"

#include "cloud/veskcloudfileiteminfo.h"
#include "veskfilelist/fileinfo.h"
#include "veskfilelist/locationidentifiers.h"
#include "veskfilelist/util/dialogflags.h"
#include "veskfilelist/util/filetypes.h"
#include "veskfilelist/util/hostsettings.h"
#include "veskfilelist/util/localpaths.h"
#include "veskfilelist/util/userfolders.h"

#include <algorithm>
#include <iterator>

using namespace VeskFileListUtil;

namespace {

// The rules for one item, an action each.
class ItemRules
{
public:
    ItemRules(const QModelIndex &item, const QSet<QString> &existing)
        : m_item(item)
        , m_kind(item.data(KindRole).toInt())
        , m_existing(existing)
    {}

    bool allowsOpen()
    {
        switch (m_kind) {
        case LocalFolderKind:
        case CloudFolderKind:
            return flag(CanOpenRole);
        case LocalFileKind:
            return fileDialogType() != SaveDialog && flag(CanOpenRole) && exists();
        case CloudFileKind:
            return fileDialogType() != SaveDialog && flag(CanOpenRole)
                   && (opensOnline() || (exists() ? isUploaded() : canBeDownloaded()));
        case NoKind:
            return !isWebLinkItem(m_item) || flag(CanOpenRole);
        default:
            return true;
        }
    }

    bool allowsRename()
    {
        switch (m_kind) {
        case LocalFolderKind:
            return flag(CanRenameRole) && !isLocked() && exists();
        case LocalFileKind:
            return flag(CanRenameRole) && exists();
        case CloudFolderKind:
            return flag(CanRenameRole) && !isLocked() && !isGroup();
        case CloudFileKind:
            return flag(CanRenameRole) && !isFormItem(m_item) && isUploaded();
        default:
            return m_kind != NoKind;
        }
    }

    bool allowsDelete() const
    {
        switch (m_kind) {
        case LocalFolderKind:
            return flag(CanDeleteRole) && !isLocked();
        case CloudFolderKind:
            return flag(CanDeleteRole) && !isLocked() && !isGroup() && !flag(CloudShareFlagRole);
        case LocalFileKind:
        case CloudFileKind:
            return flag(CanDeleteRole)
                   && !hasState({CloudState::Downloading, CloudState::Uploading});
        default:
            return m_kind != NoKind;
        }
    }

    bool allowsPin() const
    {
        switch (m_kind) {
        case LocalFolderKind:
            return isSupportPinFavorite() && isCloudDocsEnabled() && flag(CanPinRole)
                   && path() != desktopPath() && path() != documentsPath();
        case CloudFolderKind:
            return isSupportPinFavorite() && flag(CanPinRole)
                   && path() != LocationIdentifier::CloudRoot
                   && m_item.data(VirtualTypeRole).toInt() != CloudVirtualType::CompanySpecialGroup;
        default:
            return m_kind != NoKind && !(m_kind & FileMask);
        }
    }

private:
    bool flag(int role) const { return m_item.data(role).toBool(); }
    QString path() const { return m_item.data(FilePathRole).toString(); }
    bool isLocked() const { return m_item.data(FolderTypeRole).toInt() & SyncFolder; }
    bool isGroup() const { return m_item.data(OriginTypeRole).toString() == "group"; }

    // For a cloud file: whether it is in the cache.
    bool exists() const { return m_existing.contains(path()); }

    bool hasState(std::initializer_list<int> states) const
    {
        return std::count(states.begin(), states.end(), m_item.data(FileStateRole).toInt()) > 0;
    }

    bool isUploaded() const
    {
        return !hasState(
            {CloudState::Uploading, CloudState::UploadFailed, CloudState::NotUploaded});
    }

    bool canBeDownloaded() const
    {
        return !hasState(
            {CloudState::Downloading, CloudState::Uploading, CloudState::CloudHasNewVersion});
    }

    bool opensOnline() const
    {
        return isOnlineFormatItem(m_item) || isMindMapOrFlowchartItem(m_item) || isNoteItem(m_item)
               || isFormItem(m_item);
    }

    const QModelIndex m_item;
    const int m_kind;
    const QSet<QString> &m_existing;
};

} // namespace

FileMenuActions applyItemRules(FileMenuActions actions, const QModelIndex &item,
                               const QSet<QString> &existing)
{
    ItemRules rules(item, existing);
    FileMenuActions allowed;
    allowed.setFlag(ActionOpen, (actions & ActionOpen) && rules.allowsOpen());
    allowed.setFlag(ActionRename, (actions & ActionRename) && rules.allowsRename());
    allowed.setFlag(ActionDeleteRecord, (actions & ActionDeleteRecord) && rules.allowsDelete());
    allowed.setFlag(ActionPinOftenUse, (actions & ActionPinOftenUse) && rules.allowsPin());
    return allowed;
}

QString pathAskedAbout(const QModelIndex &item)
{
    const int kind = item.data(KindRole).toInt();
    const bool asks = kind == LocalFolderKind || kind == LocalFileKind || kind == CloudFileKind;
    return asks ? item.data(FilePathRole).toString() : QString();
}

QStringList existingAmong(const QStringList &paths)
{
    QStringList existing;
    std::copy_if(paths.begin(), paths.end(), std::back_inserter(existing), pathExists);
    return existing;
}
