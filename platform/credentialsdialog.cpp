#include "credentialsdialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSemaphore>
#include <QTimer>
#include <QWindow>

#include <atomic>
#include <memory>

namespace platform {

namespace {

constexpr int PollIntervalMs = 50;
constexpr int DialogWidth = 400;
constexpr int Margin = 20;
constexpr int Spacing = 10;

// Shared by the waiting worker and the dialog, since either may end first.
struct Exchange
{
    QSemaphore answered;
    std::optional<Credentials> answer;
    std::atomic_bool abandoned = false;
};

QString promptText(const CredentialsRequest &request)
{
    const QString text = request.isRetry
                             ? CredentialsDialog::tr("%1 did not accept the user name or password.")
                             : CredentialsDialog::tr("Enter your credentials to connect to %1.");
    return text.arg(request.location);
}

// The asking window is disabled meanwhile, and so would be a child of it.
void showAboveActiveWindow(QDialog *dialog)
{
    QWindow *owner = QGuiApplication::modalWindow();
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->winId();
    dialog->windowHandle()->setTransientParent(owner ? owner : QGuiApplication::focusWindow());
    dialog->show();
    dialog->activateWindow();
}

void openDialog(const CredentialsRequest &request, const std::shared_ptr<Exchange> &exchange)
{
    auto *dialog = new CredentialsDialog(request);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setAttribute(Qt::WA_QuitOnClose, false);
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, dialog, &QDialog::reject);
    QObject::connect(dialog, &QDialog::accepted, dialog,
                     [dialog, exchange] { exchange->answer = dialog->credentials(); });
    QObject::connect(dialog, &QObject::destroyed, [exchange] { exchange->answered.release(); });

    auto *watch = new QTimer(dialog);
    QObject::connect(watch, &QTimer::timeout, dialog, [dialog, exchange] {
        if (exchange->abandoned)
            dialog->reject();
    });
    watch->start(PollIntervalMs);
    showAboveActiveWindow(dialog);
}

} // namespace

CredentialsDialog::CredentialsDialog(const CredentialsRequest &request)
    : m_user(new QLineEdit(request.user))
    , m_domain(new QLineEdit(request.domain))
    , m_password(new QLineEdit)
    , m_guest(new QCheckBox(tr("Connect as a &guest")))
{
    setObjectName("network_credentials_dialog");
    setWindowTitle(tr("Network credentials"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setMinimumWidth(DialogWidth);
    m_user->setObjectName("user");
    m_password->setObjectName("password");
    m_password->setEchoMode(QLineEdit::Password);

    auto *prompt = new QLabel(promptText(request));
    prompt->setTextFormat(Qt::PlainText);
    prompt->setWordWrap(true);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel);
    QPushButton *connectButton = buttons->addButton(tr("Connect"), QDialogButtonBox::AcceptRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *form = new QFormLayout(this);
    form->setContentsMargins(Margin, Margin, Margin, Margin);
    form->setSpacing(Spacing);
    form->addRow(prompt);
    form->addRow(tr("&User name:"), m_user);
    form->addRow(tr("&Password:"), m_password);
    form->addRow(tr("&Domain:"), m_domain);
    form->addRow(m_guest);
    form->addRow(buttons);

    connectButton->setDefault(true);
    m_guest->setVisible(request.allowsGuest);
    for (QLineEdit *field : {m_user, m_domain, m_password})
        connect(m_guest, &QCheckBox::toggled, field, &QWidget::setDisabled);
    (request.user.isEmpty() ? m_user : m_password)->setFocus();
}

Credentials CredentialsDialog::credentials() const
{
    return {m_user->text(), m_domain->text(), m_password->text(), m_guest->isChecked()};
}

std::optional<Credentials>
CredentialsDialog::askFromWorker(const CredentialsRequest &request,
                                 const std::function<bool()> &isCancelled)
{
    const auto exchange = std::make_shared<Exchange>();
    QMetaObject::invokeMethod(
        qApp, [request, exchange] { openDialog(request, exchange); }, Qt::QueuedConnection);

    while (!exchange->answered.tryAcquire(1, PollIntervalMs)) {
        if (isCancelled()) {
            exchange->abandoned = true;
            return std::nullopt;
        }
    }
    return exchange->answer;
}

} // namespace platform
