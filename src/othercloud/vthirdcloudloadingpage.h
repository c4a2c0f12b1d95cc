#pragma once

#include <QWidget>

class QMovie;

// Shown while a drive's root is on its way. Its animation runs only while it is visible.
class VThirdCloudLoadingPage final : public QWidget
{
    Q_OBJECT

public:
    explicit VThirdCloudLoadingPage(QWidget *parent = nullptr);

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QMovie *m_animation;
};
