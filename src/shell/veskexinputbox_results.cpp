// The window's results, from the parameter store into the output map and the returned list.

#include "veskexinputbox.h"

#include "common/dialogkeys.h"
#include "common/featureswitches.h"
#include "veskfilelist/util/dialogflags.h"

#include <brulite/ifiledialoghostex.h>
#include <vyn/product.h>

using namespace DialogKey;

namespace {
// The place of the protected format among the types that an OFD export offers.
constexpr char SecureOfdTypeIndex[] = "2";
} // namespace

// When the standard dialog takes over, the output map is left untouched. Otherwise the results are
// written even after a cancel, and only the returned list depends on acceptance.
QStringList VeskExInputBox::finishOpenRun(bool accepted)
{
    if (isHandedToSystemDialog())
        return {};
    writeOpenResults();
    return accepted ? value(OpenFileNameList).toStringList() : QStringList();
}

QStringList VeskExInputBox::finishSaveRun(bool accepted)
{
    if (isHandedToSystemDialog())
        return {};
    QStringList files;
    if (accepted) {
        // In drive select mode the list describes a folder, otherwise it holds at most one file.
        files = isDriveSelectMode() ? selectedDriveFolder() : savedFile();
        handOverSecurityTeam();
    }
    writeSaveResults();
    return files;
}

// The standard dialog then chooses, and nothing of the window, such as the security team of the
// folder that it showed last, may come back along with that choice.
bool VeskExInputBox::isHandedToSystemDialog() const
{
    return value(RequestSysFileDialog).toBool();
}

// Values go out as text, so a bool becomes "true" or "false". Lists of several entries have no
// such text and are joined by the caller of this method.
void VeskExInputBox::copyResults(std::initializer_list<const char *> keys)
{
    for (const char *key : keys)
        m_outParams->insert(key, value(key).toString());
}

void VeskExInputBox::writeCommonResults()
{
    copyResults({GetFileExtendSel, HelpLink, CloudGroupIds, CompanyId, CloudGroupName,
                 CloudFilePath, IsSecurityTeam});
    // The group type goes out only if the caller asked for it with "1" in the input map.
    if (inputValue(GetGroupType) == "1")
        copyResults({CloudGroupType});
    if (isDocCenterMode())
        copyResults({V7CloudParentId, V7CloudGroupId, V7CloudDriveId, V7DstFileName});
}

void VeskExInputBox::writeOpenResults()
{
    writeCommonResults();
    copyResults({OpenFileNames, LocalBase64FileNames, FileSize, CloudFileIds, CloudFileNames,
                 EnableBatchOpen, BatchOpenData, IsNeedOpenByCloudLoading, IsOpenRecentFormFile,
                 LastFolder, PhonePicTriggered, SetPicEffectTriggered});
    // Ids "a" and "b" go out as "a|b", a single id without a separator.
    m_outParams->insert(CloudFileId, value(CloudFileId).toStringList().join('|'));
    // Built from the same list that finishOpenRun returns on acceptance, but written after a
    // cancel too.
    m_outParams->insert(FilesOfSetPicEffect, value(OpenFileNameList).toStringList().join('|'));
    // Written as "1" or "0", where copyResults would give "true" or "false".
    m_outParams->insert(RavixPictureTriggered, value(RavixPictureTriggered).toBool() ? "1" : "0");
    if (vyn::product::isOverseasVersion()) {
        copyResults({IsOpenFromCloudWebview, IsOpenFromThirdCloud, ThirdCloudFileSize,
                     ThirdCloudSvrId, ThirdCloudCachePath});
    }
    if (VeskFileListUtil::isOpenDirDialog())
        copyResults({CloudCachePath});
}

void VeskExInputBox::writeSaveResults()
{
    writeCommonResults();
    copyResults({SaveFileName, IsOpenSavedFile, IsMaintainCompatibility, IsNeedCacheStateInfo,
                 GetCachedFilePathName, IsFileNameHasQuotes});
    // The same test as in finishSaveRun, so the extra keys accompany the folder form of the
    // returned list.
    if (isDriveSelectMode()) {
        copyResults({TevDriveSelectedItemMetaPath, TevDriveSelectedItemMetaIdPath,
                     TevDriveSelectedItemMetaIds, TevDriveSelectedItemIsCompany,
                     TevDriveSelectedItemIsShare, TevDriveSelectedItemIsSharePath});
    }
}

QStringList VeskExInputBox::selectedDriveFolder() const
{
    const QString path = value(TevDriveSelectedItemMetaPath).toString();
    const QString idPath = value(TevDriveSelectedItemMetaIdPath).toString();
    const QString ids = value(TevDriveSelectedItemMetaIds).toString();
    // The list has either one entry or three, in a fixed order. If one of the two id texts is
    // missing, the other is dropped as well, so that a reader never meets a list of two.
    if (idPath.isEmpty() || ids.isEmpty())
        return {path};
    return {path, idPath, ids};
}

QStringList VeskExInputBox::savedFile() const
{
    const QString path = value(SaveFileName).toString();
    if (path.isEmpty())
        return {};
    // Needs both a non-zero SaveByOFD from the caller and the type "2" chosen in the window. Then
    // "/d/a.ofd" is returned as "/d/a.ofd[security]", while SaveFileName in the output map keeps
    // the plain path.
    const bool secureOfd = inputValue(SaveByOFD).toInt() != 0
                           && value(GetFileExtendSel).toString() == SecureOfdTypeIndex;
    return {secureOfd ? path + "[security]" : path};
}

void VeskExInputBox::handOverSecurityTeam() const
{
    // Without a host there is nobody to tell. finishSaveRun calls this only for an accepted save,
    // so a cancelled one leaves the host's values alone.
    if (!m_host || !isTeamSecuritySupported() || !value(IsSecurityTeam).toBool())
        return;
    // Both ids are passed as 64-bit numbers; a value that is not a number becomes 0.
    m_host->setSecurityTeamValues({{SecurityKey::SwitchState, 1},
                                   {SecurityKey::ContactsId, value(ContactsId).toLongLong()},
                                   {SecurityKey::GroupRights, value(GroupRights).toLongLong()}});
}
