#pragma once

#include <QWidget>

class QLabel;
class VeskTextButton;

// The reminder above the file list that the user's cloud storage needs attention. Its owner decides
// what it says and when it shows: it does not hide itself.
class VeskCloudSpaceToolTipWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskCloudSpaceToolTipWidget(QWidget *parent = nullptr);

    void setTipText(const QString &text);
    void setManageSpaceButtonVisible(bool visible);

signals:
    void sigManageSpaceBtnClicked();
    void sigCloseBtnClicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *createMessageLabel();
    VeskTextButton *createManageButton();
    QWidget *createCloseButton();

    QLabel *const m_messageLabel;
    VeskTextButton *const m_manageButton;
};
