/*
 * Turns file-list rows into comparable identities, either as a text key or by comparing two rows
 * directly. keyOf and isOf apply the same rules by different means, so a rule changed in one has
 * to change in the other. The first character of a key marks its sort, and localPathOf relies on
 * that to get a local path back.
 */
#include "rowidentity.h"

namespace RowIdentity {

namespace {

constexpr QLatin1Char LocalMark('/');

} // namespace

QString keyOf(const FileInfo &row)
{
    switch (row.kind) {
    case LocalFolderKind:
    case LocalFileKind:
        return ofLocalPath(row.filePath());
    case CloudFolderKind:
        // The N and F prefixes keep a folder known only by its name apart from one whose itemKey
        // is the same text.
        if (row.details->itemKey.isEmpty())
            return row.fileName.isEmpty() ? QString()
                                          : QLatin1Char('N') + row.fileName.toCaseFolded();
        return QLatin1Char('F') + row.details->itemKey.toCaseFolded();
    case CloudFileKind:
        return row.details->fileId.isEmpty()
                   ? QString()
                   : QLatin1Char('C') + row.details->fileId.toCaseFolded();
    default:
        return {};
    }
}

QString ofLocalPath(const QString &path)
{
    return LocalMark + path;
}

QString localPathOf(const QString &key)
{
    // "/home/a" has the key "//home/a", so dropping one character restores the path.
    return key.startsWith(LocalMark) ? key.mid(1) : QString();
}

bool isOf(const FileInfo &row, const FileInfo &item, const QString &itemPath)
{
    switch (item.kind) {
    case LocalFolderKind:
    case LocalFileKind:
        return (row.kind & LocalMask) && row.hasFilePath(itemPath);
    case CloudFolderKind:
        // A folder with an itemKey never matches one without, even when both have the same name.
        if (row.kind != item.kind
            || row.details->itemKey.isEmpty() != item.details->itemKey.isEmpty())
            return false;
        if (item.details->itemKey.isEmpty())
            return !item.fileName.isEmpty() && isSameText(row, row.fileName, item.fileName);
        return isSameText(row, row.details->itemKey, item.details->itemKey);
    case CloudFileKind:
        return row.kind == item.kind && !item.details->fileId.isEmpty()
               && isSameText(row, row.details->fileId, item.details->fileId);
    default:
        return false;
    }
}

bool isSameText(const FileInfo &row, const QString &rowText, const QString &text)
{
    return rowText.size() == text.size()
           && rowText.compare(text, row.kind & LocalMask ? Qt::CaseSensitive : Qt::CaseInsensitive)
                  == 0;
}

} // namespace RowIdentity
