/*
 * Shows a picture, a message and one button in a centred column, for one of two kinds of failure.
 * setErrorType() picks the texts and the picture and remembers the kind; a click on the button
 * then emits the signal that belongs to it. The constructor leaves button and image bare, so
 * setErrorType() has to run before the page is shown.
 */
#include "vthirdclouderrorpage.h"

#include "thirdcloudstyle.h"
#include "widgets/dpiscaling.h"

#include <brulite/vlitestyle.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace V3rdCloud;

namespace {

constexpr QSize ImageSize(160, 120);
constexpr int MessageHeight = 19;

// The border takes the accent colour while the button has the keyboard.
constexpr char ButtonSheet[] =
    "QPushButton{border-radius: 4px;background: #ffffff;min-width: 116px;border: 1px solid;"
    "border-color: #c2c6cd;margin-top: 17px;min-height: 30px;font: 14px;padding: 0 8px;}"
    "QPushButton:focus{border-color: #417FF9;}";

} // namespace

VThirdCloudErrorPage::VThirdCloudErrorPage(QWidget *parent)
    : QWidget(parent)
    , m_button(createButton({}, scaledSheet(ButtonSheet)))
    , m_message(createStatusLabel())
    , m_image(new QLabel)
{
    // The picture is a border image from a style sheet, which gives the label no size of its own,
    // so the size is fixed here.
    m_image->setFixedSize(VLiteStyle::dpiScaledSize(ImageSize));
    m_message->setMinimumHeight(dpiScaledInt(MessageHeight));
    connect(m_button, &QPushButton::clicked, this, &VThirdCloudErrorPage::onRetryButtonClicked);

    QBoxLayout *layout = tight(new QVBoxLayout(this));
    layout->addStretch();
    layout->addWidget(m_image, 0, Qt::AlignHCenter);
    layout->addWidget(m_message, 0, Qt::AlignHCenter);
    layout->addWidget(m_button, 0, Qt::AlignHCenter);
    layout->addStretch();
}

void VThirdCloudErrorPage::setErrorType(ErrorPageType type)
{
    m_type = type;
    // Whatever is not ListFailed counts as an invalid authorisation, here and in
    // onRetryButtonClicked(); a new kind needs a branch in both.
    if (type == ListFailed) {
        m_button->setText(tr("Try again"));
        m_message->setText(tr("Failed to load the file list."));
        m_image->setStyleSheet("border-image: url(:/vliteui/filedialog/load_failed.svg);");
    } else {
        m_button->setText(tr("Authorize again"));
        m_message->setText(tr("Authorized sign-in is invalid."));
        m_image->setStyleSheet("border-image: url(:/vliteui/filedialog/auth_failed.svg);");
    }
}

void VThirdCloudErrorPage::onRetryButtonClicked()
{
    if (m_type == ListFailed)
        emit retryOpenFolder();
    else
        emit reAuthorize();
}
