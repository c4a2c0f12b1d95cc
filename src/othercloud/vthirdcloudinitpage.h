#pragma once

#include <QWidget>

// Invites the user to authorise a provider that has no account yet.
class VThirdCloudInitPage final : public QWidget
{
    Q_OBJECT

public:
    explicit VThirdCloudInitPage(QWidget *parent = nullptr);

signals:
    void signal_authorize();
};
