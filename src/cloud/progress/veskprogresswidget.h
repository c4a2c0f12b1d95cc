#pragma once

#include <brulite/vliteuidelayinit.h>

#include <QWidget>

class VeskProgressBar;

// The content of a progress dialog: a bar, which is built only if the dialog is ever shown.
class VeskProgressWidget final : public VLiteUiDelayInit<QWidget>
{
    Q_OBJECT

public:
    explicit VeskProgressWidget(QWidget *parent = nullptr);

    int value() const { return m_value; }
    // With checkCompletion, a full bar signals the end and a negative value a cancel, as soon as
    // the bar exists.
    void setValue(int value, bool checkCompletion);

signals:
    void sig_finished();
    void sig_canceled();

protected:
    void initUi() override;

private:
    void updateBar();

    VeskProgressBar *m_bar = nullptr;
    int m_value = 0;
    bool m_checkCompletion = false;
};
