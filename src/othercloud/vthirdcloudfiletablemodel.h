#pragma once

#include "thirdcloudtypes.h"

#include <QAbstractTableModel>
#include <QVector>

// The entries of one folder of another provider's drive, in the provider's order, and the history
// of the folders that led there.
class VThirdCloudFileTableModel final : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column { NameColumn, ModifiedColumn, TypeColumn, SizeColumn, ColumnCount };

    // The keys of itemData(), which are not roles.
    enum Field {
        NameField,
        FileIdField,
        ModifiedField,
        TypeField,
        SizeField,
        PathField,
        CustomSuffixField
    };
    using Fields = QMap<int, QVariant>;

    using QAbstractTableModel::QAbstractTableModel;

    static bool isFolder(const Fields &fields);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Fields itemData(const QModelIndex &index) const override;

    void addItems(const QList<V3rdCloud::VCloudFileItemInfo> &items);
    void clear();
    bool containsName(const QString &name) const;

    void pushHistory(const QString &folderId, const QString &folderName);
    // Leaves the two untouched when the history is empty.
    void popHistory(QString &folderId, QString &folderName);
    void clearHistory();
    bool isHistoryEmpty() const;
    // "/A/B"; empty when nothing but the root is recorded.
    QString historyPath() const;

private:
    struct Folder
    {
        QString id;
        QString name;
    };

    void addItem(const V3rdCloud::VCloudFileItemInfo &item);
    bool hasRow(const QModelIndex &index) const;

    QList<V3rdCloud::VCloudFileItemInfo> m_items;
    QVector<Folder> m_history;
};
