#pragma once

#include <QWidget>

class VeskCloudIntroWidget;

// The page shown in place of a cloud folder while nobody is logged in. It starts the host's login,
// and says so when that fails; a success reaches the dialog as a login change.
class VeskCloudLoginWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskCloudLoginWidget(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onLoginBtnClicked();
    void onLoginFinished(bool ok);

private:
    static VeskCloudIntroWidget *createIntroWidget(QWidget *parent, const QIcon &icon,
                                                   const QString &title, const QString &text);
    QLayout *createHeader();
    QLayout *createCards();
    QWidget *createLoginButton();
};
