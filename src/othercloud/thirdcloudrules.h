#pragma once

#include <QStringList>

// The other-cloud browser's rules for names and file types.
namespace V3rdCloud {

// In lower case.
const QStringList &documentSuffixes();
const QStringList &spreadsheetSuffixes();
const QStringList &presentationSuffixes();

// The wildcard patterns of a file type: those in its brackets, or all of a text without brackets.
QStringList wildcardPatterns(const QString &fileType);

// What a file type adds to a name without a suffix, such as ".docx". Empty for "all files".
QString extensionOf(const QString &fileType);

// Whether a name, joined to a local folder, names something directly inside that folder.
bool isSinglePathElement(const QString &name);

// What the name box shows of a proposed name or path: the file's name without its suffix.
QString proposedBaseName(const QString &name);

} // namespace V3rdCloud
