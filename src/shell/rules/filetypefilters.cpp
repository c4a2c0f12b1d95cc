/*
 * Splits the caller's filter string into types and patterns, and fits file names to them. The
 * naming functions take patterns that are already split, as filterPatterns() returns them, beside
 * the text of the chosen type. A choice of type goes by its last pattern, while a typed name is
 * completed with its first.
 */
#include "filetypefilters.h"

#include "veskfilelist/util/filetypes.h"

#include <QRegularExpression>

#include <algorithm>

using namespace VeskFileListUtil;

namespace {

constexpr char AnyFile[] = "*.*";

bool hasWildcard(const QString &text)
{
    return text.contains('*') || text.contains('?');
}

// A pattern without a dot is its own suffix.
QString suffixOfPattern(const QString &pattern)
{
    return pattern.section('.', -1).trimmed();
}

QString lastSuffix(const QString &patterns)
{
    QStringList parts = patterns.split(';');
    // Empty parts at the end are passed over: "*.doc;*.docx;" gives "docx".
    while (!parts.isEmpty() && parts.last().trimmed().isEmpty())
        parts.removeLast();
    return parts.isEmpty() ? QString() : suffixOfPattern(parts.last());
}

// With its dot, and with all further ones.
QString firstSuffix(const QString &patterns)
{
    const int dot = patterns.indexOf('.');
    // "*.tar.gz;*.zip" gives ".tar.gz", where suffixOfPattern() would give "gz" for the same
    // pattern.
    return dot < 0 ? QString() : patterns.mid(dot).section(';', 0, 0).trimmed();
}

} // namespace

QVector<FileTypeFilter> parseFileTypes(const QString &filters)
{
    QVector<FileTypeFilter> types;
    const QStringList fields = filters.split('|');
    // Names stand at even places and patterns at odd ones; a last name without patterns gets an
    // empty text.
    for (int i = 0; i < fields.size(); i += 2) {
        if (!fields[i].isEmpty())
            types.append({fields[i], fields.value(i + 1)});
    }
    return types;
}

QString fileTypeLabel(QString name)
{
    static const QRegularExpression separator(R"(;\s*)");
    // "Text (*.txt; *.log)" becomes "Text (*.txt *.log)", and "All (*.*)" becomes "All (*)".
    return name.replace(separator, " ").replace(AnyFile, "*");
}

QStringList filterPatterns(const QString &filters, bool firstTypeOnly)
{
    // "Text (*.txt;*.log)|*.txt" gives "*.txt" and "*.log". Without parentheses the result is one
    // empty pattern, not an empty list.
    if (firstTypeOnly)
        return filters.section('(', 1).section(')', 0, 0).split(';');

    QStringList patterns;
    const QStringList fields = filters.split('|');
    for (int i = 1; i < fields.size(); i += 2)
        patterns += fields[i].split(';');
    return patterns;
}

bool isSuffixInFilters(const QString &suffix, const QStringList &patterns)
{
    const QString wanted = (suffix.startsWith('.') ? "*" : "*.") + suffix;
    return std::any_of(patterns.begin(), patterns.end(), [&](const QString &text) {
        const QString pattern = text.trimmed();
        // Only "*.*" stands for any suffix. Other wildcards are compared as plain text, so
        // "*.doc?" does not offer "docx".
        return pattern == AnyFile || pattern.compare(wanted, Qt::CaseInsensitive) == 0;
    });
}

QString initialFileName(const QString &name, const QString &defaultExt, const QStringList &patterns)
{
    if (name.isEmpty() || defaultExt.isEmpty() || defaultExt.startsWith('.'))
        return name;
    const QString suffix = suffixOf(name);
    const bool known = !suffix.isEmpty() && isSuffixInFilters(suffix, patterns);
    // With "docx" as the default and "*.doc" among the patterns, "report.doc" becomes
    // "report.docx"; "report.old" becomes "report.old.docx" if no pattern offers "old".
    return (known ? completeBaseNameOf(name) : name) + '.' + defaultExt;
}

QString fileNameForType(const QString &name, const QString &chosenPatterns,
                        const QStringList &allPatterns, bool replaceAnySuffix)
{
    const QString suffix = lastSuffix(chosenPatterns);
    // A type such as "*.*" names no certain suffix, so the name stays as it is.
    if (suffix.isEmpty() || hasWildcard(suffix))
        return name;

    const QString ownSuffix = suffixOf(name);
    const auto offersOwnSuffix = [&](const QString &pattern) {
        return suffixOfPattern(pattern).compare(ownSuffix, Qt::CaseInsensitive) == 0;
    };
    // With "*.docx" chosen, "a.txt" becomes "a.docx" if some type offers "txt" or any suffix may
    // go, and "a.txt.docx" otherwise.
    const bool replace = replaceAnySuffix || ownSuffix.isEmpty()
                         || std::any_of(allPatterns.begin(), allPatterns.end(), offersOwnSuffix);
    return (replace ? completeBaseNameOf(name) : name) + '.' + suffix;
}

QString completedFileName(const QString &typed, const QString &chosenPatterns,
                          const QStringList &allPatterns)
{
    const QString ownSuffix = suffixOf(typed);
    if (!ownSuffix.isEmpty() && isSuffixInFilters(ownSuffix, allPatterns))
        return typed;
    const QString suffix = firstSuffix(chosenPatterns);
    // A type without a suffix also leaves the text alone, since every text ends with an empty one.
    // For "*.*" the suffix is ".*", which the wildcard test catches.
    return hasWildcard(suffix) || typed.endsWith(suffix, Qt::CaseInsensitive) ? typed
                                                                              : typed + suffix;
}

bool offersCompatibility(const QString &patterns)
{
    static const QStringList suffixes = {"docx", "docm", "dotx", "dotm"};
    // Goes by the last pattern and by lower case: "*.doc;*.docx" counts, "*.docx;*.doc" and
    // "*.DOCX" do not.
    return suffixes.contains(lastSuffix(patterns));
}
