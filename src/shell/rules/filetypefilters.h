#pragma once

#include <QStringList>
#include <QVector>

// The caller's file types, and what they do to a file name. A filter string is
// "name|patterns|name|patterns", and patterns are wildcards separated by ";".

struct FileTypeFilter
{
    QString name;
    QString patterns;
};

// A type without a name is dropped.
QVector<FileTypeFilter> parseFileTypes(const QString &filters);

// A type's name as the type box shows it.
QString fileTypeLabel(QString name);

// The patterns of all types; or only those that the first name lists in parentheses.
QStringList filterPatterns(const QString &filters, bool firstTypeOnly = false);

// The suffix may have its dot, and any letter case.
bool isSuffixInFilters(const QString &suffix, const QStringList &patterns);

// The name that a dialog proposes: the default extension replaces a suffix that the types offer,
// and follows any other.
QString initialFileName(const QString &name, const QString &defaultExt,
                        const QStringList &patterns);

// The name after the user has chosen a type, whose last pattern gives the suffix. That replaces a
// suffix that one of the types offers or, with replaceAnySuffix, whichever the name has.
QString fileNameForType(const QString &name, const QString &chosenPatterns,
                        const QStringList &allPatterns, bool replaceAnySuffix = false);

// The name a save ends with: the typed one, plus the chosen type's first suffix unless some type
// offers its own.
QString completedFileName(const QString &typed, const QString &chosenPatterns,
                          const QStringList &allPatterns);

// The type is one of the word processor's formats that can keep compatibility with older versions.
bool offersCompatibility(const QString &patterns);
