#include "thirdcloudrules.h"

#include "common/paths.h"

#include <QRegularExpression>

namespace V3rdCloud {

const QStringList &documentSuffixes()
{
    static const QStringList suffixes = {"tev",  "tez",  "doc",  "dot",
                                         "docx", "dotx", "docm", "dotm"};
    return suffixes;
}

const QStringList &spreadsheetSuffixes()
{
    static const QStringList suffixes = {"ub",   "ubz",  "xls",  "xlt", "xlsx",
                                         "xlsm", "xltx", "xltm", "xlsb"};
    return suffixes;
}

const QStringList &presentationSuffixes()
{
    static const QStringList suffixes = {"jom", "joz", "ppt", "pps", "pot", "pptx", "ppsx", "potx"};
    return suffixes;
}

QStringList wildcardPatterns(const QString &fileType)
{
    static const QRegularExpression separators("[;\\s]");
    const QString patterns = fileType.mid(fileType.indexOf('(') + 1).section(')', 0, 0);
    return patterns.split(separators, Qt::SkipEmptyParts);
}

QString extensionOf(const QString &fileType)
{
    const QStringList patterns = wildcardPatterns(fileType);
    const QString ending = patterns.isEmpty() ? QString() : patterns.last().section('*', -1);
    return ending.startsWith('.') && ending.size() > 1 && !ending.contains('?') ? ending
                                                                                : QString();
}

bool isSinglePathElement(const QString &name)
{
    return !name.trimmed().isEmpty() && isPathElement(name);
}

QString proposedBaseName(const QString &name)
{
    const QString fileName = name.section('/', -1);
    const QString base = fileName.section('.', 0, -2);
    return fileName.contains('.') && !base.isEmpty() ? base : fileName.section('.', -1);
}

} // namespace V3rdCloud
