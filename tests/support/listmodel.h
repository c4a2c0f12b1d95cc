/*
 * Gives tests a concrete list model and the means to fill and read one: entries are made from bare
 * names, and the displayed names are read back in row order.
 */
#pragma once

#include "veskfilelist/veskfileview/models/veskabstractlistcontentmodel.h"

namespace test {

// The plainest list model: no data source, the rows are the test's.
class ListModel : public VeskAbstractListContentModel
{
public:
    explicit ListModel(const FileInfoList &items = {}, int sortMode = FoldersAndPinnedFirst)
        : VeskAbstractListContentModel(nullptr, nullptr, sortMode)
    {
        appendItems(items, false);
    }

    explicit ListModel(provider::VeskViewConfigProvider *viewConfig)
        : VeskAbstractListContentModel(nullptr, viewConfig)
    {}

    // There is nothing to fetch again, so the rows stay as they are.
    void reload() override {}
    bool isAtItemLimit() const override { return false; }

    using VeskAbstractListContentModel::m_rows;
};

// The name "a.txt" gives the path "/folder/a.txt"; nothing is created on disk.
inline FileInfo item(const QString &name, int kind = LocalFileKind)
{
    FileInfo info;
    info.kind = kind;
    info.fileName = info.displayName = name;
    info.path = QStringLiteral("/folder");
    info.setFilePath(info.path + '/' + name);
    return info;
}

// A name that ends with "/" makes a folder.
inline FileInfoList items(const QStringList &names)
{
    // For example, "docs/" becomes a folder named "docs", without the slash, and "a.txt" a file.
    FileInfoList list;
    for (const QString &name : names)
        list.append(name.endsWith('/') ? item(name.chopped(1), LocalFolderKind) : item(name));
    return list;
}

// Given a proxy, this shows the sorted and filtered order.
inline QStringList displayNames(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(DisplayNameRole).toString());
    return names;
}

} // namespace test
