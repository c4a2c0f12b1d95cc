#pragma once

#include "vthirdcloudfiletablemodel.h"

#include <QTableView>

class VThirdCloudFileListDelegate;
class VThirdCloudFileTableProxyModel;

// The table of one folder of another provider's drive. It owns its model, filter and delegate.
class VThirdCloudFileTableView final : public QTableView
{
    Q_OBJECT

public:
    explicit VThirdCloudFileTableView(QWidget *parent = nullptr);

    // The expression that a file type's names match; empty when all do.
    static QString filterToRegExp(const QString &fileType);

    // All of the folder's entries, whatever the filter shows, and the folder history.
    VThirdCloudFileTableModel *entries() const { return m_model; }

    // Empty without a selected row.
    VThirdCloudFileTableModel::Fields selectedEntry() const;

    // False when no folder has exactly this name.
    bool selectFolder(const QString &name);

    void setFileTypeFilter(const QString &fileType);

protected:
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last) override;
    void leaveEvent(QEvent *event) override;

private:
    void initUi();
    void clearHover();

    VThirdCloudFileTableModel *m_model;
    VThirdCloudFileTableProxyModel *m_proxy;
    VThirdCloudFileListDelegate *m_delegate;
};
