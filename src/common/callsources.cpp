/*
 * Sorts the callers of a dialog by their source text. Two fixed lists tell the open and save
 * commands, while the third test searches a text from the host's common settings. The lists and
 * that text are function statics, built on first use and kept until the process ends.
 */
#include "callsources.h"

#include "pickersettings.h"

#include "storedsettings.h"

bool isOpenFileBusinessFrom(const QString &source)
{
    static const QStringList sources = {
        "FD_Pdf_TabOpenFile",
        "FD_Pdf_RbFileMenuOpenFile",
        "FD_Pdf_ShortcutOpenFile",
        "FD_Ub_OpenFileMenu",
        "FD_Rol_OpenFileMenu",
        "FD_Tev_OpenFileMenu",
        "FD_StartPage_OpenFile",
        "FD_Quillon_OpenFile_HotKey",
        "FD_Quillon_ShowOpenFileDialog_OFD",
        "FD_Openleaf_ShowOpenFileDialog",
        "FD_Quillon_Eduworkbench",
    };
    // The whole text must match, case included; an empty source is not in the list.
    return sources.contains(source);
}

bool isSaveFileBusinessFrom(const QString &source)
{
    static const QStringList sources = {
        "FD_Tev_EncryptSave",
        "FD_Tev_SaveFile",
        "FD_Ub_PromptSaveAs",
        "FD_Rol_EncryptSave",
        "FD_Rol_SaveFile",
        "FD_Pdf_SaveAs",
        "FD_Pdf_ConvertTxt",
        "FD_tevspeaker_ImportWavFile",
        "FD_tevspeaker_ImportWavFile_Mac",
    };
    return sources.contains(source);
}

QString oldFileDialogSources()
{
    // The key is "EskPicker/useOldFileDialogSources". A stored "A,B" may come back as the list A
    // and B and is joined to "A,B" again; a missing value gives an empty text.
    const QString key = QString(PickerSettingsGroup) + "/useOldFileDialogSources";
    // QSettings hands back a text that was written with commas as a list.
    return storedSetting(SettingsFile::Common, key).toStringList().join(',');
}

bool isOldFileDialogSource(const QString &source)
{
    // An empty text occurs in every text, so without this test a caller that names no source would
    // count as listed.
    if (source.isEmpty())
        return false;
    // Filled by the first call with a non-empty source. The settings must have been read by then,
    // since before that the stored value is missing and the empty text would be kept for the whole
    // process.
    static const QString sources = oldFileDialogSources();
    // A search within one text, not a comparison of list items, so the separators in the setting
    // don't matter, but case does.
    return sources.contains(source);
}
