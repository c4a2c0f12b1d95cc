#pragma once

#include <QString>

// A call source is the caller's "BusinessFrom": the host command that opened the dialog.

// The few callers that change one thing of the dialog.
namespace CallSource {
constexpr char PdfInsertAudio[] = "FD_Pdf_InsertAudio";
constexpr char PdfInsertVideo[] = "FD_Pdf_InsertVideo";
constexpr char StartPageBatchExport[] = "FD_StartPage_BatchExport";
// This caller always starts in the folder that it names.
constexpr char SaveStyleSet[] = "FD_Tev_SaveStyleSet";
} // namespace CallSource

// One of the host's "open a document" commands.
bool isOpenFileBusinessFrom(const QString &source);

// One of the host's "save the document" commands.
bool isSaveFileBusinessFrom(const QString &source);

// The setting that names, as free text, the sources that keep the host's older dialog.
QString oldFileDialogSources();

// The source occurs in that setting, which is read once a process.
bool isOldFileDialogSource(const QString &source);
