/*
 * Decides which source rows the table shows, and passes itemData() through to the source, so that
 * a proxy index yields the same Field map.
 */
#include "vthirdcloudfiletableproxymodel.h"

#include "vthirdcloudfiletablemodel.h"

using Model = VThirdCloudFileTableModel;

QMap<int, QVariant> VThirdCloudFileTableProxyModel::itemData(const QModelIndex &index) const
{
    const QModelIndex source = mapToSource(index);
    return source.isValid() ? sourceModel()->itemData(source) : Model::Fields();
}

bool VThirdCloudFileTableProxyModel::filterAcceptsRow(int sourceRow,
                                                      const QModelIndex &sourceParent) const
{
    const QRegularExpression filter = filterRegularExpression();
    // An empty pattern accepts everything, so no row's fields need be fetched.
    if (filter.pattern().isEmpty())
        return true;

    const Model::Fields fields =
        sourceModel()->itemData(sourceModel()->index(sourceRow, 0, sourceParent));
    const QString customSuffix = fields[Model::CustomSuffixField].toString();
    // The dot is put back because the view's expressions expect it: "pdf" is tested as ".pdf"
    // against "[.]pdf$".
    return Model::isFolder(fields) || fields[Model::NameField].toString().contains(filter)
           || (!customSuffix.isEmpty() && QString('.' + customSuffix).contains(filter));
}
