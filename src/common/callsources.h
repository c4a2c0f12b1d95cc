#pragma once

#include <QString>

// A call source is the caller's "BusinessFrom": the host command that opened the dialog.

// One of the host's "open a document" commands.
bool isOpenFileBusinessFrom(const QString &source);

// One of the host's "save the document" commands.
bool isSaveFileBusinessFrom(const QString &source);

// The setting that names, as free text, the sources that keep the host's older dialog.
QString oldFileDialogSources();

// The source occurs in that setting, which is read once a process.
bool isOldFileDialogSource(const QString &source);
