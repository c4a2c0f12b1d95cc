// The caller's keys, from the input map into the parameter store.

#include "veskexinputbox.h"

#include "common/callsources.h"
#include "common/dialogkeys.h"
#include "veskfilelist/util/itemtexts.h"

#include <vyn/product.h>

#include <QObject>

using namespace DialogKey;

namespace {

// Fills the store with the options that both kinds of dialog share and with those of an open or a
// save. Most values pass through copyOption with an optional default, while the title, filters and
// first folder are worked out here. The drive select mode replaces some shared values, so
// readCommonOptions has to run before readSaveOptions; in the other order the shared values would
// overwrite them.
constexpr int IntranetFormatCompanyVersion = 1;

// A recognised source wins even over a title that the caller gave; "Open" is left for an
// unrecognised source with an empty title.
QString openTitle(const QString &source, const QString &callersTitle)
{
    if (isOpenFileBusinessFrom(source))
        return QObject::tr("OpenFile");
    if (source == CallSource::PdfInsertAudio)
        return QObject::tr("InsertAudio");
    if (source == CallSource::PdfInsertVideo)
        return QObject::tr("InsertVideo");
    return callersTitle.isEmpty() ? QObject::tr("Open") : callersTitle;
}

// Entries are parted by '|', which is added only where it is missing: "Text|*.txt" becomes
// "Text|*.txt|Gmvq File(*.gmvq)|*.gmvq" when untranslated, and an empty text becomes the new entry
// alone.
QString withIntranetFormat(QString filters)
{
    if (!filters.isEmpty() && !filters.endsWith('|'))
        filters += '|';
    return filters + QObject::tr("Gmvq File(*.gmvq)|*.gmvq");
}

bool isPdfProgram(const QString &appName)
{
    return appName.compare("pdf", Qt::CaseInsensitive) == 0;
}

} // namespace

void VeskExInputBox::copyOption(const char *key, const QVariant &defaultValue)
{
    setValue(key, inputValue(key), defaultValue);
}

void VeskExInputBox::copyOptions(std::initializer_list<const char *> keys,
                                 const QVariant &defaultValue)
{
    for (const char *key : keys)
        copyOption(key, defaultValue);
}

void VeskExInputBox::readCommonOptions(bool isOpen)
{
    copyOptions({DefaultExt, AppName, IsCloudCmdTag, IgnoreCloudItemLogic, BusinessFrom,
                 SecurityFilterIndexes, ForcedToCloudDeleteMode, IsSaveRangeSecurityOSDOnly,
                 IsSelectFolderBtn, IsPcdOnlyShowCloudTab});
    copyOptions({IsAllowSelMyCloudRoot, IsNotifyCloudFolderBrowse}, true);
    copyOption(HideNameTypeCombox, false);
    // The default is another key of the caller's, here FileName; the next two lines do the same
    // with Index and IsOpenSaveFileDialog.
    copyOption(InitialName, inputValue(FileName));
    copyOption(DefaultFilterIndex, inputValue(Index));
    copyOption(IsOpenDirDialog, inputValue(IsOpenSaveFileDialog));
    // The caller's key and the store's key differ, so copyOption, which uses one key for both,
    // does not fit.
    setValue(IsHideSearchLineEdit, inputValue(HideSearchLineEdit), false);
    readLocationOptions();
    readTextOptions(isOpen);
}

void VeskExInputBox::readLocationOptions()
{
    QString initialDir = inputValue(InitialDir);
    if (initialDir.endsWith("//"))
        initialDir.chop(1);
    setValue(InitialDir, initialDir);

    copyOptions({DefaultInitialDir, CloudAsInitialDir});
    copyOptions({IsShowRecentTab, IsShowCloudTab, IsShowShareFolderTab, IsShowFavoriteTab,
                 IsShowCompanyCloudTab, IsShowOrgDocButton, SupportPinFavorite},
                true);
    copyOptions({IsHideLocalTab, IsShowThirdCloud}, false);
    if (vyn::product::isOverseasVersion())
        copyOptions({IsShowGoogleCloudTab, IsShowDropboxCloudTab}, true);
    // Stored as a bool, and only the text "1" gives true; "true" or a missing value gives false.
    setValue(ExcludeCloudFilesForRecentTab, inputValue(ExcludeCloudFilesForRecentTab) == "1");
    // Reads the value just stored, default included, and has to follow the copying above, which
    // would otherwise set IsShowFavoriteTab again.
    if (!value(SupportPinFavorite).toBool())
        setValue(IsShowFavoriteTab, false);
}

void VeskExInputBox::readTextOptions(bool isOpen)
{
    const QString filters = inputValue(Filters);
    setValue(Filters, isOpen && offersIntranetFormat() ? withIntranetFormat(filters) : filters);

    if (isOpen) {
        // No default is passed, because openTitle already replaces an empty title.
        setValue(Title, openTitle(inputValue(BusinessFrom), inputValue(Title)));
        copyOption(ConfirmButton, VeskFileListUtil::openButtonText());
    } else {
        copyOption(Title, QObject::tr("Save As"));
        copyOption(ConfirmButton, VeskFileListUtil::saveButtonText());
    }
}

bool VeskExInputBox::offersIntranetFormat() const
{
    // The flag is read as a number, so a text such as "true" counts as 0 and adds no format. The
    // PDF program is ruled out both by the name the caller passes and by the running program's
    // own.
    return vyn::product::companyVersionId() == IntranetFormatCompanyVersion
           && vyn::product::isSupported("IntranetVersion")
           && inputValue(FiltersAppendGmvq).toInt() != 0 && !isPdfProgram(inputValue(AppName))
           && !isPdfProgram(vyn::appName());
}

void VeskExInputBox::readOpenOptions()
{
    copyOptions({AllowMultiSel, IsShowPhonePicBtn, ShowRavixPictureBtnParam, AllowSelRoot,
                 WndStyleTopMost, IsSupportCloudState, CurrentPageType, ReturnFilePath,
                 IsReturnCloudMetaData, RecordPathId, RecordFolderName, GetGroupType});
    copyOption(DereferenceLinks, true);
    copyOptions({IsReturnCloudInfo, IsShowSetPicEffectBtn}, false);
}

void VeskExInputBox::readSaveOptions()
{
    copyOptions({ShowEncryptBtn, SecurityFilters, OpenSavedFileText, IsDefaultOpenSaved,
                 MaintainCmptInit, MaintainCmptOptionText, Templates, ExtObjects, IsSaveAs,
                 IsConfirmOverwrite, SrcFileNames});
    copyOptions({ShowSaveAccountEncryptDocCheck, SaveNewCloudFile, StatusAfterCreateCompany,
                 IsUofThatSupportsExtData, AppDefExt, OriginalFullName, IsOpenSaveFileDialog,
                 IsCacheFullPath, IsTevDriveSelectDialog, GetGroupType});
    copyOptions({TemplatesJumpable, SameNameBoxCreateDuplicateBtn}, true);
    copyOption(OkBtnAlwaysEnable, false);
    // Fixed for a save, whatever the caller passed; an open takes the caller's value, with true as
    // default.
    setValue(DereferenceLinks, true);
    if (isDriveSelectMode())
        readDriveSelectOptions();
}

bool VeskExInputBox::isDriveSelectMode() const
{
    // Asks the input map and not the store, so the answer is the same before the run and when the
    // results are written. Only "1" turns the mode on.
    return inputValue(IsTevDriveSelectDialog) == "1";
}

void VeskExInputBox::readDriveSelectOptions()
{
    // Copied again, now without the defaults that other dialogs have.
    copyOptions({IsAllowSelMyCloudRoot, Title});
    setValue(ConfirmButton, QObject::tr("ok"));
    // Replaces the caller's source in the store only; inputValue(BusinessFrom) still gives the
    // original.
    setValue(BusinessFrom, "tevDriverDialog");
    setValue(IsOpenDirDialog, "true");
}

// Those of the open and save options that the standard dialog obeys.
void VeskExInputBox::readSystemDialogOptions(bool savesFile)
{
    if (savesFile) {
        copyOption(IsConfirmOverwrite);
        setValue(DereferenceLinks, true);
    } else {
        copyOption(AllowMultiSel);
        copyOption(DereferenceLinks, true);
    }
}
