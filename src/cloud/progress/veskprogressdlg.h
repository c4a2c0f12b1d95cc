#pragma once

#include "veskprogresscontentdlg.h"

#include <QTimer>

class VeskProgressWidget;

// A text above a progress bar. It shows the full bar for a moment, then closes and deletes itself.
class VeskProgressDlg : public VeskProgressContentDlg
{
    Q_OBJECT

public:
    explicit VeskProgressDlg(QWidget *parent = nullptr, IconType iconType = NoIcon);

    // Does nothing if the dialog is closed before the time is up.
    void showDelayed(int milliseconds);
    void setContent(const QString &text);
    // The right button then disables itself in place of closing the dialog.
    void setRightButtonDisabledOnClick(bool on) { m_disableOnClick = on; }

    int progress() const;
    void setProgress(int value, bool checkCompletion);

signals:
    void sig_rightBtnClick();
    void sig_closeBtnClick();

protected slots:
    void onRightButtonClicked() override;
    void onCloseButtonClicked() override;

protected:
    // The full bar has been seen. Closes the dialog.
    virtual void onCompleted();

    void initContentArea() override;
    void closeEvent(QCloseEvent *event) override;

private:
    VeskProgressWidget *const m_progressWidget;
    QTimer m_showTimer;
    bool m_disableOnClick = false;
    bool m_hasText = false;
};
