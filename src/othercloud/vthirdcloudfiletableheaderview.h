#pragma once

#include <QHeaderView>

// The other-cloud file table's header: bold titles between hairlines, and nothing else.
class VThirdCloudFileTableHeaderView final : public QHeaderView
{
    Q_OBJECT

public:
    explicit VThirdCloudFileTableHeaderView(QWidget *parent = nullptr);

protected:
    void paintSection(QPainter *painter, const QRect &rect, int logicalIndex) const override;
};
