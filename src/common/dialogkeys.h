/*
 * Names the text keys under which options enter a dialog and results leave it, so that the code
 * that writes an entry and the code that reads it share one spelling. Options come first, then the
 * keys found in the input map alone, then the results, with those that stay in the store last. The
 * compiler checks a constant's name but not its text: a changed text still builds, and the entry
 * is then no longer found by a side that uses the old one. The constants are arrays, so == between
 * two of them compares addresses; make a QString of one to compare texts.
 */
#pragma once

// The keys of the input map, the parameter store and the output map. docs/keys.md describes them.
namespace DialogKey {

// Options of every dialog.
inline constexpr char DefaultExt[] = "DefaultExt";
inline constexpr char AppName[] = "AppName";
inline constexpr char IsCloudCmdTag[] = "IsCloudCmdTag";
inline constexpr char IgnoreCloudItemLogic[] = "IgnoreCloudItemLogic";
// The value is a call source such as "FD_Pdf_SaveAs", the text that isOpenFileBusinessFrom(),
// isSaveFileBusinessFrom() and isOldFileDialogSource() take.
inline constexpr char BusinessFrom[] = "BusinessFrom";
inline constexpr char InitialDir[] = "InitialDir";
// A key apart from "InitialDir", although it ends in the same text; match keys whole rather than
// by their ending.
inline constexpr char DefaultInitialDir[] = "DefaultInitialDir";
inline constexpr char CloudAsInitialDir[] = "CloudAsInitialDir";
inline constexpr char IsShowRecentTab[] = "IsShowRecentTab";
inline constexpr char IsShowCloudTab[] = "IsShowCloudTab";
inline constexpr char IsShowShareFolderTab[] = "IsShowShareFolderTab";
inline constexpr char IsHideLocalTab[] = "IsHideLocalTab";
inline constexpr char IsShowFavoriteTab[] = "IsShowFavoriteTab";
inline constexpr char IsShowCompanyCloudTab[] = "IsShowCompanyCloudTab";
inline constexpr char IsShowThirdCloud[] = "IsShowThirdCloud";
inline constexpr char IsShowOrgDocButton[] = "IsShowOrgDocButton";
inline constexpr char IsShowGoogleCloudTab[] = "IsShowGoogleCloudTab";
inline constexpr char IsShowDropboxCloudTab[] = "IsShowDropboxCloudTab";
inline constexpr char ExcludeCloudFilesForRecentTab[] = "ExcludeCloudFilesForRecentTab";
inline constexpr char InitialName[] = "InitialName";
// Not the same entry as "Index", which is read from the input map and not stored under that name.
inline constexpr char DefaultFilterIndex[] = "DefaultFilterIndex";
// Plural, and an option of every dialog, whereas "SecurityFilters" belongs to the save dialog's
// options.
inline constexpr char SecurityFilterIndexes[] = "SecurityFilterIndexes";
inline constexpr char ForcedToCloudDeleteMode[] = "ForcedToCloudDeleteMode";
inline constexpr char IsSaveRangeSecurityOSDOnly[] = "IsSaveRangeSecurityOSDOnly";
inline constexpr char Filters[] = "Filters";
inline constexpr char Title[] = "Title";
inline constexpr char ConfirmButton[] = "ConfirmButton";
inline constexpr char IsOpenDirDialog[] = "IsOpenDirDialog";
inline constexpr char IsAllowSelMyCloudRoot[] = "IsAllowSelMyCloudRoot";
inline constexpr char SupportPinFavorite[] = "SupportPinFavorite";
// The store may hold this spelling. "HideSearchLineEdit", without "Is", is looked for only in the
// input map, so a lookup of that one in the store finds nothing.
inline constexpr char IsHideSearchLineEdit[] = "IsHideSearchLineEdit";
// The text starts with a small letter, unlike the constant. The text is what has to agree with the
// other side, so don't adjust it to the constant's name.
inline constexpr char HideNameTypeCombox[] = "hideNameTypeCombox";
inline constexpr char IsNotifyCloudFolderBrowse[] = "IsNotifyCloudFolderBrowse";
inline constexpr char DereferenceLinks[] = "DereferenceLinks";
// An option, despite its likeness to the result "CloudGroupType".
inline constexpr char GetGroupType[] = "GetGroupType";
inline constexpr char IsSelectFolderBtn[] = "IsSelectFolderBtn";
inline constexpr char IsPcdOnlyShowCloudTab[] = "IsPcdOnlyShowCloudTab";

// Options of an open dialog.
inline constexpr char AllowMultiSel[] = "AllowMultiSel";
inline constexpr char IsShowPhonePicBtn[] = "IsShowPhonePicBtn";
inline constexpr char ShowRavixPictureBtnParam[] = "ShowRavixPictureBtnParam";
inline constexpr char AllowSelRoot[] = "AllowSelRoot";
inline constexpr char WndStyleTopMost[] = "WndStyleTopMost";
inline constexpr char IsSupportCloudState[] = "IsSupportCloudState";
inline constexpr char CurrentPageType[] = "CurrentPageType";
// Small first letter in the text, as in the two record keys below, while their neighbours start
// with a capital.
inline constexpr char ReturnFilePath[] = "returnFilePath";
inline constexpr char IsReturnCloudMetaData[] = "IsReturnCloudMetaData";
inline constexpr char RecordPathId[] = "recordPathId";
inline constexpr char RecordFolderName[] = "recordFolderName";
// Separate from "IsReturnCloudMetaData": setting one entry leaves the other as it was.
inline constexpr char IsReturnCloudInfo[] = "IsReturnCloudInfo";
inline constexpr char IsShowSetPicEffectBtn[] = "IsShowSetPicEffectBtn";

// Options of a save dialog.
inline constexpr char ShowEncryptBtn[] = "ShowEncryptBtn";
inline constexpr char SecurityFilters[] = "SecurityFilters";
inline constexpr char OpenSavedFileText[] = "OpenSavedFileText";
// The option's key; the save dialog's result has its own, "IsOpenSavedFile", so the two can stand
// side by side.
inline constexpr char IsDefaultOpenSaved[] = "IsDefaultOpenSaved";
inline constexpr char MaintainCmptInit[] = "MaintainCmptInit";
inline constexpr char MaintainCmptOptionText[] = "MaintainCmptOptionText";
// This text and the next start with a small letter, and "templatesJumpable" begins with the whole
// of "templates", so a search by prefix would find both.
inline constexpr char Templates[] = "templates";
inline constexpr char TemplatesJumpable[] = "templatesJumpable";
inline constexpr char ExtObjects[] = "ExtObjects";
// Small first letter in the text, as also in "okBtnAlwaysEnable" and "srcFileNames" further down.
inline constexpr char IsSaveAs[] = "isSaveAs";
inline constexpr char IsConfirmOverwrite[] = "IsConfirmOverwrite";
inline constexpr char SameNameBoxCreateDuplicateBtn[] = "SameNameBoxCreateDuplicateBtn";
inline constexpr char OkBtnAlwaysEnable[] = "okBtnAlwaysEnable";
inline constexpr char SrcFileNames[] = "srcFileNames";
inline constexpr char ShowSaveAccountEncryptDocCheck[] = "ShowSaveAccountEncryptDocCheck";
inline constexpr char SaveNewCloudFile[] = "SaveNewCloudFile";
inline constexpr char StatusAfterCreateCompany[] = "StatusAfterCreateCompany";
inline constexpr char IsUofThatSupportsExtData[] = "IsUofThatSupportsExtData";
inline constexpr char AppDefExt[] = "AppDefExt";
inline constexpr char OriginalFullName[] = "OriginalFullName";
// An option that differs by little from the result "IsOpenSavedFile"; mixing them up still
// compiles.
inline constexpr char IsOpenSaveFileDialog[] = "IsOpenSaveFileDialog";
inline constexpr char IsCacheFullPath[] = "IsCacheFullPath";
inline constexpr char IsTevDriveSelectDialog[] = "IsTevDriveSelectDialog";

// Read from the input map, and never stored under these names.
inline constexpr char FileName[] = "FileName";
// Such a general word is looked for in the input map only, as is "FileName" above it.
inline constexpr char Index[] = "Index";
inline constexpr char HideSearchLineEdit[] = "HideSearchLineEdit";
inline constexpr char FiltersAppendGmvq[] = "FiltersAppendGmvq";
// Small first letter in the text, unlike the other keys of this group.
inline constexpr char SaveByOFD[] = "saveByOFD";

// An option that the statistics look for, but that is not taken from the input map.
inline constexpr char FilePath[] = "FilePath";

// Results of every dialog.
inline constexpr char GetFileExtendSel[] = "GetFileExtendSel";
inline constexpr char HelpLink[] = "HelpLink";
// Plural and without a prefix; "V7CloudGroupId" below is an entry of its own, and filling one does
// not fill the other.
inline constexpr char CloudGroupIds[] = "CloudGroupIds";
inline constexpr char CompanyId[] = "CompanyId";
inline constexpr char CloudGroupType[] = "CloudGroupType";
inline constexpr char CloudGroupName[] = "CloudGroupName";
// Distinct from "FilePath" above, which is no result.
inline constexpr char CloudFilePath[] = "CloudFilePath";
inline constexpr char IsSecurityTeam[] = "IsSecurityTeam";
inline constexpr char V7CloudParentId[] = "V7CloudParentId";
inline constexpr char V7CloudGroupId[] = "V7CloudGroupId";
inline constexpr char V7CloudDriveId[] = "V7CloudDriveId";
inline constexpr char V7DstFileName[] = "V7DstFileName";

// Results of an open dialog.
inline constexpr char IsNeedOpenByCloudLoading[] = "IsNeedOpenByCloudLoading";
inline constexpr char IsOpenRecentFormFile[] = "IsOpenRecentFormFile";
// One letter short of "CloudFileIds" below. Both are results of an open dialog, so a slip between
// them compiles and reads the wrong entry.
inline constexpr char CloudFileId[] = "CloudFileId";
inline constexpr char LastFolder[] = "LastFolder";
inline constexpr char IsOpenFromCloudWebview[] = "IsOpenFromCloudWebview";
inline constexpr char IsOpenFromThirdCloud[] = "IsOpenFromThirdCloud";
// A key apart from "FileSize" at the end of this group, as "ThirdCloudCachePath" is from
// "CloudCachePath".
inline constexpr char ThirdCloudFileSize[] = "ThirdCloudFileSize";
inline constexpr char ThirdCloudSvrId[] = "ThirdCloudSvrId";
inline constexpr char ThirdCloudCachePath[] = "ThirdCloudCachePath";
inline constexpr char PhonePicTriggered[] = "PhonePicTriggered";
// Not to be confused with "OpenFileNameList", which is among the results that stay in the store.
inline constexpr char OpenFileNames[] = "OpenFileNames";
inline constexpr char LocalBase64FileNames[] = "LocalBase64FileNames";
inline constexpr char CloudFileIds[] = "CloudFileIds";
inline constexpr char CloudFileNames[] = "CloudFileNames";
inline constexpr char EnableBatchOpen[] = "EnableBatchOpen";
inline constexpr char BatchOpenData[] = "BatchOpenData";
inline constexpr char SetPicEffectTriggered[] = "SetPicEffectTriggered";
inline constexpr char RavixPictureTriggered[] = "RavixPictureTriggered";
inline constexpr char FilesOfSetPicEffect[] = "FilesOfSetPicEffect";
inline constexpr char FileSize[] = "FileSize";
inline constexpr char CloudCachePath[] = "CloudCachePath";

// Results of a save dialog.
inline constexpr char SaveFileName[] = "SaveFileName";
inline constexpr char IsOpenSavedFile[] = "IsOpenSavedFile";
// The result's key; the options about the same text are "MaintainCmptInit" and
// "MaintainCmptOptionText", with the word shortened.
inline constexpr char IsMaintainCompatibility[] = "IsMaintainCompatibility";
inline constexpr char IsNeedCacheStateInfo[] = "IsNeedCacheStateInfo";
inline constexpr char GetCachedFilePathName[] = "GetCachedFilePathName";
inline constexpr char IsFileNameHasQuotes[] = "IsFileNameHasQuotes";
inline constexpr char TevDriveSelectedItemMetaPath[] = "TevDriveSelectedItemMetaPath";
// Differs from the key above by "Id" alone, and from the next one by its ending.
inline constexpr char TevDriveSelectedItemMetaIdPath[] = "TevDriveSelectedItemMetaIdPath";
inline constexpr char TevDriveSelectedItemMetaIds[] = "TevDriveSelectedItemMetaIds";
inline constexpr char TevDriveSelectedItemIsCompany[] = "TevDriveSelectedItemIsCompany";
inline constexpr char TevDriveSelectedItemIsShare[] = "TevDriveSelectedItemIsShare";
// Begins with the whole of "TevDriveSelectedItemIsShare", so these two must be told apart by the
// full text.
inline constexpr char TevDriveSelectedItemIsSharePath[] = "TevDriveSelectedItemIsSharePath";

// Results that stay in the store.
inline constexpr char OpenFileNameList[] = "OpenFileNameList";
// Small first letter in the text, unlike the rest of this group.
inline constexpr char RequestSysFileDialog[] = "requestSysFileDialog";
inline constexpr char EnableCloudSync[] = "EnableCloudSync";
inline constexpr char ContactsId[] = "ContactsId";
inline constexpr char GroupRights[] = "GroupRights";

} // namespace DialogKey
