/*
 * Builds a frameless message box in the theme's colours and sizes, and returns the answer as the
 * dialog's result code. The constructor first fills the table of captions, then builds the layout,
 * and sets the texts last. Callers add answer buttons afterwards; each carries its code in a
 * property, which becomes the result when it is clicked. The box has no title bar, so it handles
 * dragging itself. Its size is provisional until it is shown.
 */
#include "veskmessagedlg.h"

#include "dpiscaling.h"
#include "markedlabel.h"
#include "veskcustompushbutton.h"
#include "veskiconbutton.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vliteshadowborder.h>
#include <brulite/vlitestyle.h>

#include <QCheckBox>
#include <QLabel>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace {

const QString ThemeClass = QStringLiteral("VeskMessageDlg");
// The QMessageBox::StandardButton that a push button stands for.
constexpr char StandardButtonProperty[] = "standardButton";

constexpr int CloseButtonTop = 10;
constexpr int CloseButtonEdge = 16;
constexpr int CloseButtonRightMargin = 14;
constexpr int RowSpacing = 8; // between the title, the text and the buttons
constexpr int MaximumTitleWidth = 400;
constexpr QSize ButtonsSpacerSize{40, 30};
constexpr QSize MinimumSize{420, 158};

int dpi(int value)
{
    return dpiScaledInt(value);
}

int scaledHint(const QString &key, int fallback)
{
    // The theme's value and the fallback are both unscaled, so scaling comes last: at a factor of
    // 1.5, a fallback of 20 gives 30.
    return dpi(VDrawHelper::getHintFromTheme(ThemeClass, key, fallback));
}

int titleSize()
{
    // Serves for the title's font and for the icon, so that the two match in height.
    return scaledHint("title-size", 20);
}

void setThemeColor(QWidget *widget, QPalette::ColorRole role, const QString &key,
                   const QColor &fallback)
{
    // The widget's palette is copied and put back, which keeps its other roles.
    QPalette palette = widget->palette();
    palette.setColor(role, VDrawHelper::getColorFromTheme(ThemeClass, key, fallback));
    widget->setPalette(palette);
}

void setUpLabel(QLabel *label, const char *name, const QString &fontKey, int pixelSize,
                const QString &colorKey)
{
    QFont font = VDrawHelper::getFontFromTheme(ThemeClass, fontKey);
    // Replaces whatever size the theme's font brings along.
    font.setPixelSize(pixelSize);
    label->setFont(font);
    label->setProperty("qtspyName", name);
    // Keeps QLabel from taking text that looks like markup for rich text.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    setThemeColor(label, QPalette::WindowText, colorKey, Qt::black);
}

QIcon standardIcon(const QStyle *style, QMessageBox::Icon icon)
{
    switch (icon) {
    case QMessageBox::Information:
        return style->standardIcon(QStyle::SP_MessageBoxInformation);
    case QMessageBox::Warning:
        return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case QMessageBox::Critical:
        return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case QMessageBox::Question:
        return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    // There is no default label, so a compiler can warn of an enumerator that is not handled. This
    // one yields a null icon.
    case QMessageBox::NoIcon:
        break;
    }
    return {};
}

} // namespace

VeskMessageDlg::VeskMessageDlg(QWidget *parent)
    : VeskMessageDlg(QMessageBox::NoIcon, {}, {}, parent)
{}

VeskMessageDlg::VeskMessageDlg(QMessageBox::Icon icon, const QString &title, const QString &content,
                               QWidget *parent)
    : QDialog(parent, Qt::FramelessWindowHint)
    , m_mainLayout(new QVBoxLayout(this))
    , m_buttonsRow(new QHBoxLayout)
    , m_iconLabel(new QLabel(this))
    , m_titleLabel(new QLabel(this))
    , m_contentLabel(new MarkedLabel(this))
    , m_checkBox(new QCheckBox(this))
{
    initButtonTexts();
    initUi(icon);
    setTitle(title);
    setContent(content);
}

void VeskMessageDlg::addButton(QMessageBox::StandardButton button, bool isDefault)
{
    addButton(button, QString(), isDefault);
}

void VeskMessageDlg::addButton(QMessageBox::StandardButton button, const QString &text,
                               bool isDefault)
{
    // The text stays in the table, so a later button of the same kind added without a text gets it
    // too. A kind that is not in the table gets an empty caption.
    if (!text.isEmpty())
        m_buttonTexts.insert(button, text);

    auto *pushButton = new VeskCustomPushButton(this);
    pushButton->setText(m_buttonTexts.value(button));
    pushButton->setProperty("qtspyName", pushButton->text());
    pushButton->setProperty(StandardButtonProperty, int(button));
    pushButton->setHighlight(isDefault);
    // The highlight is only the look; this makes Return press the button.
    pushButton->setDefault(isDefault);
    if (isDefault)
        pushButton->setFocus();
    connect(pushButton, &QAbstractButton::clicked, this, &VeskMessageDlg::slotButtonClicked);
    m_buttonsRow->addWidget(pushButton);
}

void VeskMessageDlg::setIcon(QMessageBox::Icon icon)
{
    const QSize size(titleSize(), titleSize());
    m_iconLabel->setMaximumSize(size);
    // A null icon gives a null pixmap, and the hidden label then takes no room beside the title.
    m_iconLabel->setPixmap(standardIcon(style(), icon).pixmap(size));
    m_iconLabel->setVisible(icon != QMessageBox::NoIcon);
}

void VeskMessageDlg::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
    setWindowTitle(title);
}

void VeskMessageDlg::setContent(const QString &content)
{
    setContent(MarkedText{content, {}});
}

void VeskMessageDlg::setContent(const MarkedText &content)
{
    m_contentLabel->setMarkedText(content);
}

void VeskMessageDlg::setWrappedContent(const QString &content)
{
    setWrappedContent(MarkedText{content, {}});
}

void VeskMessageDlg::setWrappedContent(const MarkedText &content)
{
    // The text is broken for the width the box has at this moment and is not broken anew later.
    // With a width of 420, frame margins of 8 and layout margins of 24 at each side, 420 - 16 - 48
    // = 356 pixels are left.
    const int available =
        size().shrunkBy(contentsMargins() + m_mainLayout->contentsMargins()).width();
    setContent(breakWideLines(content, QFontMetricsF(contentFont()), available));
}

QFont VeskMessageDlg::contentFont() const
{
    return m_contentLabel->font();
}

void VeskMessageDlg::setCheckBoxText(const QString &text)
{
    // An empty text hides the check box again.
    m_checkBox->setText(text);
    m_checkBox->setVisible(!text.isEmpty());
}

QSize VeskMessageDlg::sizeHint() const
{
    // The height follows the width, so this has to be the width that the box will really get.
    const int width = qBound(minimumWidth(), QDialog::sizeHint().width(), maximumWidth());
    return {width, m_mainLayout->totalHeightForWidth(width)};
}

void VeskMessageDlg::mousePressEvent(QMouseEvent *event)
{
    if (event->buttons() == Qt::LeftButton) {
        // The cursor's distance from the box's corner stays the same for the whole drag. Gripped
        // at (500, 300) with the box at (400, 250), it is (100, 50); a cursor at (510, 300) then
        // puts the box at (410, 250). Further buttons held down suspend the move.
        m_dragOffset = event->globalPos() - pos();
        m_dragging = true;
    }
    QDialog::mousePressEvent(event);
}

void VeskMessageDlg::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && event->buttons() == Qt::LeftButton)
        move(event->globalPos() - m_dragOffset);
    QDialog::mouseMoveEvent(event);
}

void VeskMessageDlg::mouseReleaseEvent(QMouseEvent *event)
{
    m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

// By the button, not its caption: another button's may be the same.
void VeskMessageDlg::slotButtonClicked()
{
    // sender() is set only while a signal is being delivered, so this cannot be called directly.
    // For QMessageBox::Yes, exec() returns 16384.
    done(sender()->property(StandardButtonProperty).toInt());
}

void VeskMessageDlg::slotCloseClicked()
{
    // The result is QDialog::Rejected, which is 0 like QMessageBox::NoButton, so closing is not
    // mistaken for a click on Cancel.
    reject();
}

void VeskMessageDlg::initButtonTexts()
{
    // Filled for each box, so the captions follow the translation installed at that time.
    m_buttonTexts = {
        {QMessageBox::Ok, tr("Ok")},
        {QMessageBox::Save, tr("Save")},
        {QMessageBox::SaveAll, tr("SaveAll")},
        {QMessageBox::Open, tr("Open")},
        {QMessageBox::Yes, tr("Yes")},
        {QMessageBox::YesToAll, tr("YesToAll")},
        {QMessageBox::No, tr("No")},
        {QMessageBox::NoToAll, tr("NoToAll")},
        {QMessageBox::Abort, tr("Abort")},
        {QMessageBox::Retry, tr("Retry")},
        {QMessageBox::Ignore, tr("Ignore")},
        {QMessageBox::Close, tr("Close")},
        {QMessageBox::Cancel, tr("Cancel")},
        {QMessageBox::Discard, tr("Discard")},
        {QMessageBox::Help, tr("Help")},
        {QMessageBox::Apply, tr("Apply")},
        {QMessageBox::Reset, tr("Reset")},
        {QMessageBox::RestoreDefaults, tr("RestoreDefaults")},
    };
}

void VeskMessageDlg::initUi(QMessageBox::Icon icon)
{
    initFrame();
    m_mainLayout->setContentsMargins(VLiteStyle::dpiScaledMargins(
        VDrawHelper::getMarginsFromTheme(ThemeClass, {24, 18, 24, 24})));
    m_mainLayout->setSpacing(dpi(RowSpacing));
    m_mainLayout->addLayout(createTitleRow(icon));

    setUpLabel(m_contentLabel, "ContentLabel", VDrawHelper::Prop_Text,
               scaledHint("content-size", 14), VDrawHelper::Prop_Text);
    // The stretch gives spare height to the content rather than to the title or the buttons.
    m_mainLayout->addWidget(m_contentLabel, 1);
    m_mainLayout->addSpacing(dpi(RowSpacing));

    // Copied only now, after the label has received the theme's text colour.
    m_checkBox->setPalette(m_contentLabel->palette());
    m_checkBox->hide();
    m_buttonsRow->setSpacing(scaledHint("btnsLayout_Spacing", 12));
    // The check box stays at the left and the expanding spacer takes the free width. Buttons from
    // addButton() are appended behind it, so they line up at the right in the order they are
    // added.
    m_buttonsRow->addWidget(m_checkBox);
    m_buttonsRow->addSpacerItem(new QSpacerItem(ButtonsSpacerSize.width(),
                                                ButtonsSpacerSize.height(), QSizePolicy::Expanding,
                                                QSizePolicy::Minimum));
    m_mainLayout->addLayout(m_buttonsRow);

    // setWrappedContent() needs a real width before the box is shown, when it is sized anew.
    setMinimumSize(VLiteStyle::dpiScaledSize(MinimumSize));
    resize(sizeHint());
    // resize() sets this attribute, and with it Qt would keep the provisional size when the box is
    // shown. Cleared, it makes Qt ask sizeHint() again, by then with the final texts and buttons.
    setAttribute(Qt::WA_Resized, false);
}

void VeskMessageDlg::initFrame()
{
    setThemeColor(this, QPalette::Window, VDrawHelper::Prop_Background, Qt::white);
    auto *border =
        new VLiteShadowBorder(this, this, false, scaledHint("shadowRadius", 8), QString());
    border->setRadius(scaledHint(VDrawHelper::Prop_BorderRadius, 2));
}

QLayout *VeskMessageDlg::createTitleRow(QMessageBox::Icon icon)
{
    setIcon(icon);
    // The enumerator's name is part of the theme key: a warning's title takes its colour from
    // "color-Warning", and a box without an icon from "color-NoIcon".
    const QString iconName = QMetaEnum::fromType<QMessageBox::Icon>().valueToKey(icon);
    setUpLabel(m_titleLabel, "TitleLabel", VDrawHelper::Prop_Title, titleSize(),
               QString("color-%1").arg(iconName));
    m_titleLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // In the minimum height of 2 * 10 + 16 = 36, a single line has its middle at 18. So does the
    // close button, which is 16 high and starts at 10.
    m_titleLabel->setAlignment(Qt::AlignVCenter);
    // At this height, a title of one line is level with the close button.
    m_titleLabel->setMinimumHeight(dpi(2 * CloseButtonTop + CloseButtonEdge));
    m_titleLabel->setMaximumWidth(dpi(MaximumTitleWidth));

    // The row has no parent yet; initUi() adds it to the main layout, which then owns it. The
    // close column passes to this row in the same way.
    auto *row = new QHBoxLayout;
    row->addWidget(m_iconLabel);
    row->addWidget(m_titleLabel, 1);
    row->addStretch();
    row->addLayout(createCloseColumn());
    return row;
}

QLayout *VeskMessageDlg::createCloseColumn()
{
    auto *button = new VeskIconButton(this);
    button->setObjectName("closeButton");
    // The button shows only an icon, so a screen reader needs this name.
    button->setAccessibleName(tr("Close"));
    button->setIcon(VDrawHelper::loadIcon(
        "dialogbox_close_s_16;dialogbox_close_s_16_hover;dialogbox_close_s_16_click"));
    button->setIconSize(VLiteStyle::dpiScaledSize(CloseButtonEdge, CloseButtonEdge));
    button->setContentsMargins({});
    // Escape is its key. With the focus, it would take the Return meant for an answer.
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QAbstractButton::clicked, this, &VeskMessageDlg::slotCloseClicked);

    auto *column = new QVBoxLayout;
    column->setContentsMargins(VLiteStyle::dpiScaledMargins(0, 0, CloseButtonRightMargin, 0));
    column->setSpacing(0);
    column->setAlignment(Qt::AlignTop);
    // Part of the title's height calculation: changing this gap alone would put the button out of
    // line with the title.
    column->addSpacing(dpi(CloseButtonTop));
    column->addWidget(button);
    return column;
}
