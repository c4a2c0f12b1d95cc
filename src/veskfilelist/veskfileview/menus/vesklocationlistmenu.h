#pragma once

#include "veskitemmenu.h"

// The menu of an entry of the navigation's location list.
class VeskLocationListMenu final : public VeskItemMenu
{
    Q_OBJECT

public:
    explicit VeskLocationListMenu(QWidget *parent = nullptr);

signals:
    void sigActionDelete(const QModelIndex &index);

protected:
    void applyActionStates() override;

private slots:
    void onDeleteAction();

private:
    QAction *m_deleteAction;
};
