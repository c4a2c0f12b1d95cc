#pragma once

#include <platform/network.h>

#include <QDialog>

class QCheckBox;
class QLineEdit;

namespace platform {

// Asks for the user name and password of a network share.
class CredentialsDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit CredentialsDialog(const CredentialsRequest &request);

    Credentials credentials() const;

    // For a worker: shows the dialog on the GUI thread and waits for the answer. The dialog goes
    // away unanswered when the wait is cancelled.
    static std::optional<Credentials> askFromWorker(const CredentialsRequest &request,
                                                    const std::function<bool()> &isCancelled);

private:
    QLineEdit *m_user;
    QLineEdit *m_domain;
    QLineEdit *m_password;
    QCheckBox *m_guest;
};

} // namespace platform
