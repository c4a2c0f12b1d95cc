/*
 * Stacks a picture, a title and a text in one of two arrangements. The constructor creates the
 * labels with the theme's font and colour and installs the compact one, where label heights are
 * fixed. Once the card has its content and width, textsFit() tells whether that will do, and
 * useVerticalLayout() swaps in a layout that wraps the labels where needed. Both read the width
 * and texts of that moment, so a later change of either leaves the wrapping and heights as they
 * were.
 */
#include "veskcloudintrowidget.h"

#include "widgets/dpiscaling.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr QSize IconSize(80, 80);
constexpr int CompactIconGap = 12;
constexpr int CompactTitleHeight = 20;
constexpr int CompactTitleGap = 8;
constexpr int CompactTextHeight = 36;
constexpr int TallIconGap = 6;
constexpr int TallTitleRoom = 40;

} // namespace

VeskCloudIntroWidget::VeskCloudIntroWidget(QWidget *parent)
    : QWidget(parent)
    , m_iconLabel(new QLabel(this))
    , m_titleLabel(createLabel(VDrawHelper::Prop_Text))
    , m_textLabel(createLabel("sub-text"))
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_iconLabel->setFixedSize(VLiteStyle::dpiScaledSize(IconSize));
    useCompactLayout();
}

QLabel *VeskCloudIntroWidget::createLabel(const QString &themeKey)
{
    const QString themeClass = staticMetaObject.className();
    auto *label = new QLabel(this);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(VDrawHelper::getFontFromTheme(themeClass, themeKey, font()));
    QPalette colors = label->palette();
    colors.setColor(QPalette::WindowText,
                    VDrawHelper::getColorFromTheme(themeClass, themeKey, Qt::black));
    label->setPalette(colors);
    return label;
}

void VeskCloudIntroWidget::setContent(const QIcon &icon, const QString &title, const QString &text)
{
    // The pixmap is asked for at the label's size, which the constructor has already fixed.
    m_iconLabel->setPixmap(icon.pixmap(m_iconLabel->size()));
    m_titleLabel->setText(title);
    m_textLabel->setText(text);
}

void VeskCloudIntroWidget::useCompactLayout()
{
    m_titleLabel->setFixedHeight(dpiScaledInt(CompactTitleHeight));
    m_textLabel->setFixedHeight(dpiScaledInt(CompactTextHeight));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_iconLabel, 0, Qt::AlignCenter);
    layout->addSpacing(dpiScaledInt(CompactIconGap));
    layout->addWidget(m_titleLabel, 0, Qt::AlignCenter);
    layout->addSpacing(dpiScaledInt(CompactTitleGap));
    layout->addWidget(m_textLabel, 0, Qt::AlignCenter);
}

bool VeskCloudIntroWidget::textsFit() const
{
    // For a text with line breaks the hint covers its widest line. A hint equal to the width still
    // counts as fitting.
    return std::max(m_titleLabel->sizeHint().width(), m_textLabel->sizeHint().width()) <= width();
}

void VeskCloudIntroWidget::useVerticalLayout()
{
    // A widget accepts no new layout while it has one, so the old one goes first. The labels
    // survive, being children of the card and not of the layout.
    delete layout();
    for (QLabel *label : {m_titleLabel, m_textLabel}) {
        label->setMinimumHeight(0);
        label->setMaximumHeight(QWIDGETSIZE_MAX);
        label->setWordWrap(label->sizeHint().width() > width());
    }
    // Measured after the wrapping is decided, since a wrapped label needs more height. The title
    // is held to that height, while the text may grow beyond it.
    m_titleLabel->setFixedHeight(m_titleLabel->heightForWidth(width()));
    m_textLabel->setMinimumHeight(m_textLabel->heightForWidth(width()));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_iconLabel, 0, Qt::AlignCenter);
    layout->addSpacing(dpiScaledInt(TallIconGap));
    layout->addWidget(m_titleLabel);
    // The texts of all cards start at one height, whether or not a title has wrapped.
    layout->addSpacing(std::max(0, dpiScaledInt(TallTitleRoom) - m_titleLabel->height()));
    // At a scale of one, a title 25 high leaves a gap of 15 above this text. From 40 up the gap is
    // 0.
    layout->addWidget(m_textLabel);
    layout->addStretch();
}
