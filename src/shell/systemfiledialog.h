#pragma once

// Qt's standard file dialog, shown where a setting or the user asks for it.

#include <brulite/veskinputboxbase.h>

class VeskDialogExProxy;

// The host's plug-in setting that replaces the module's window by the standard dialog.
bool readForceShowSysFileDialog();

// Turns "Description|*.a;*.b|..." into Qt's name filters, joined by ";;". The filter at index, if
// there is one, goes to selectedFilter.
QString hostFiltersToNameFilters(const QString &filters, QString *selectedFilter, int index);

// Runs the dialog with the store's options and returns the chosen paths. The few results that it
// can give go to output, and only when something was chosen.
QStringList execSystemFileDialog(QWidget *parent, const VeskDialogExProxy &options, bool isOpen,
                                 bool isOpenDir, DialogParams &output);
