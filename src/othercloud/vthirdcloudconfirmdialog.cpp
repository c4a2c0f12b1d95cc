#include "vthirdcloudconfirmdialog.h"

#include "thirdcloudstyle.h"
#include "widgets/dpiscaling.h"

#include <brulite/vliteshadowborder.h>
#include <brulite/vlitestyle.h>

#include <QBoxLayout>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace V3rdCloud;

namespace {

constexpr QMargins Margins(24, 20, 24, 22);
constexpr QSize CloseButtonSize(16, 16);
constexpr int ShadowWidth = 10;
constexpr int DragStripHeight = 28;
constexpr int ButtonsGap = 20;
constexpr int ButtonSpacing = 12;
constexpr int ButtonHeight = 30;

constexpr char TitleSheet[] = "QLabel {min-height: 28px;font-size: 18px;color: #36425a;}";
constexpr char CloseSheet[] = "border: none;border-image: url(:/vliteui/apploadingclose.svg);";
constexpr char MessageSheet[] = "margin-top: 12px;font-size: 14px;color: #8b97af;";
constexpr char YesSheet[] = "QPushButton {min-width: 80px;background: #417ff9;border-radius: 3px;"
                            "color: #ffffff;border: none;font-size: 14px;}";
constexpr char NoSheet[] =
    "QPushButton {min-width: 80px;background: #ffffff;border-radius: 3px;"
    "border: 1px solid;border-color: #c2c6cd;color: #36425a;font-size: 14px;}"
    "QPushButton:focus {border-color: #417ff9;color: #417ff9;}";

} // namespace

VThirdCloudConfirmDialog::VThirdCloudConfirmDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    initUi();
    new VLiteShadowBorder(this, false, ShadowWidth);
}

void VThirdCloudConfirmDialog::mousePressEvent(QMouseEvent *event)
{
    if (event->y() < contentsRect().top() + dpiScaledInt(DragStripHeight))
        m_lastDragPos = event->globalPos();
    QDialog::mousePressEvent(event);
}

void VThirdCloudConfirmDialog::mouseReleaseEvent(QMouseEvent *event)
{
    m_lastDragPos.reset();
    QDialog::mouseReleaseEvent(event);
}

void VThirdCloudConfirmDialog::mouseMoveEvent(QMouseEvent *event)
{
    if (m_lastDragPos)
        move(pos() + event->globalPos() - std::exchange(*m_lastDragPos, event->globalPos()));
    QDialog::mouseMoveEvent(event);
}

void VThirdCloudConfirmDialog::initUi()
{
    // The white that the browser hands down to its children would cover the shadow.
    setStyleSheet("VThirdCloudConfirmDialog {background: transparent;}");
    auto *body = new QWidget;
    tight(new QVBoxLayout(this))->addWidget(body);

    QBoxLayout *layout = tight(new QVBoxLayout(body));
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(Margins));
    layout->addLayout(createTitleRow());
    QLabel *message = createLabel(tr("The file already exists. Do you want to overwrite it?"),
                                  scaledSheet(MessageSheet));
    message->setIndent(0);
    layout->addWidget(message);
    addSpacing(layout, ButtonsGap);
    layout->addWidget(createButtons(), 0, Qt::AlignRight);

    // The Return that led here may be pressed once too often, which must not overwrite.
    m_noButton->setDefault(true);
    m_noButton->setFocus();
}

QBoxLayout *VThirdCloudConfirmDialog::createTitleRow()
{
    QPushButton *close = createButton({}, CloseSheet);
    close->setFixedSize(VLiteStyle::dpiScaledSize(CloseButtonSize));
    close->setFocusPolicy(Qt::NoFocus);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto *row = new QHBoxLayout;
    row->addWidget(createLabel(tr("Confirm upload"), scaledSheet(TitleSheet)));
    row->addStretch();
    row->addWidget(close);
    return row;
}

QWidget *VThirdCloudConfirmDialog::createButtons()
{
    auto *box = new QDialogButtonBox(Qt::Horizontal);
    const auto add = [box](const QString &text, const QString &sheet,
                           QDialogButtonBox::ButtonRole role) {
        QPushButton *button = createButton(text, sheet);
        button->setFixedHeight(dpiScaledInt(ButtonHeight));
        button->setAutoDefault(true);
        box->addButton(button, role);
        return button;
    };
    add(tr("Yes"), scaledSheet(YesSheet) + accentFocusSheet(), QDialogButtonBox::AcceptRole);
    m_noButton = add(tr("No"), scaledSheet(NoSheet), QDialogButtonBox::RejectRole);
    box->layout()->setSpacing(dpiScaledInt(ButtonSpacing));
    connect(box, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(box, &QDialogButtonBox::rejected, this, &QDialog::reject);
    return box;
}
