#pragma once

#include "thirdcloudtypes.h"

#include <QWidget>

class QLabel;
class QPushButton;

// Reports a failed listing or an invalid authorisation, and offers the way out of it.
class VThirdCloudErrorPage final : public QWidget
{
    Q_OBJECT

public:
    explicit VThirdCloudErrorPage(QWidget *parent = nullptr);

    void setErrorType(V3rdCloud::ErrorPageType type);

signals:
    void retryOpenFolder();
    void reAuthorize();

private:
    void onRetryButtonClicked();

    QPushButton *m_button;
    QLabel *m_message;
    QLabel *m_image;
    V3rdCloud::ErrorPageType m_type = V3rdCloud::ListFailed;
};
