#pragma once

#include "veskfilelist/recentfilter.h"

#include <QWidget>

// One choice of the recent list's filter bar. VeskStyle paints it, as its styled background. The
// items of a bar are one group of choices for the keyboard: Tab reaches the chosen one, and the
// arrow keys choose its neighbours.
class VeskRecentFilterItem final : public QWidget
{
    Q_OBJECT

public:
    VeskRecentFilterItem(QWidget *parent, const QString &label, EnumRecentFilter filter);

    QString text() const { return m_label; }
    bool isHovered() const { return m_hovered; }
    bool isChecked() const { return m_checked; }
    void setChecked(bool checked);

signals:
    void signalItemClicked(EnumRecentFilter filter);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void choose();

    const QString m_label;
    const EnumRecentFilter m_filter;
    bool m_checked = false;
    bool m_hovered = false;
};
