#include "rowidentity.h"

namespace RowIdentity {

QString keyOf(const FileInfo &row)
{
    switch (row.kind) {
    case LocalFolderKind:
    case LocalFileKind:
        return QLatin1Char('/') + row.filePath();
    case CloudFolderKind:
        return row.details->itemKey.isEmpty()
                   ? QString()
                   : QLatin1Char('F') + row.details->itemKey.toCaseFolded();
    case CloudFileKind:
        return row.details->fileId.isEmpty()
                   ? QString()
                   : QLatin1Char('C') + row.details->fileId.toCaseFolded();
    default:
        return {};
    }
}

bool isOf(const FileInfo &row, const FileInfo &item, const QString &itemPath)
{
    switch (item.kind) {
    case LocalFolderKind:
    case LocalFileKind:
        return (row.kind & LocalMask) && row.hasFilePath(itemPath);
    case CloudFolderKind:
        return row.kind == item.kind && !item.details->itemKey.isEmpty()
               && isSameText(row, row.details->itemKey, item.details->itemKey);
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
