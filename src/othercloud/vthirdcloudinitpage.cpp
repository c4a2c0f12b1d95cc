/*
 * Builds a fixed page of a picture, a prompt and a button, stacked and centred as one block. It
 * keeps no state and authorises nothing itself: a click on the button is merely passed on as
 * signal_authorize().
 */
#include "vthirdcloudinitpage.h"

#include "thirdcloudstyle.h"
#include "widgets/dpiscaling.h"

#include <brulite/vlitestyle.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace V3rdCloud;

namespace {

// These measures are unscaled; the constructor scales them for the screen.
constexpr QSize ImageSize(205, 120);
constexpr int TextWidth = 363;
constexpr int TextGap = 8;
constexpr int ButtonGap = 24;

constexpr char ImageSheet[] = "border-image: url(:/vliteui/filedialog/auth_init.svg);";
constexpr char TextSheet[] = "QLabel {color: #36425A;font-size: 14px;}";
constexpr char ButtonSheet[] =
    "QPushButton{border-radius: 2px;background: #417FF9;color: #ffffff;min-width: 128px;"
    "border: none;min-height: 30px;font: 14px;}"
    "QPushButton:hover{background: #608DFA;}QPushButton:pressed{background: #1F72F1;}";

} // namespace

VThirdCloudInitPage::VThirdCloudInitPage(QWidget *parent)
    : QWidget(parent)
{
    QLabel *image = createLabel({}, ImageSheet);
    // The picture is a border image, which lends the label no size of its own, so the size must be
    // set here.
    image->setFixedSize(VLiteStyle::dpiScaledSize(ImageSize));

    QLabel *text =
        createLabel(tr("Authorize the cloud storage to operate the files in the cloud disk."),
                    scaledSheet(TextSheet));
    text->setWordWrap(true);
    // Its lines stand under the centred picture and button.
    text->setAlignment(Qt::AlignHCenter);
    // The fixed width decides where the wrapped prompt breaks, whatever the page's width.
    text->setFixedWidth(dpiScaledInt(TextWidth));

    QPushButton *button =
        createButton(tr("Authorize"), scaledSheet(ButtonSheet) + accentFocusSheet());
    connect(button, &QPushButton::clicked, this, &VThirdCloudInitPage::signal_authorize);

    // It has no parent yet; adding it to the page's layout below makes the page its owner.
    auto *inner = new QWidget;
    QBoxLayout *layout = tight(new QVBoxLayout(inner));
    layout->addWidget(image, 0, Qt::AlignHCenter);
    addSpacing(layout, TextGap);
    layout->addWidget(text);
    addSpacing(layout, ButtonGap);
    layout->addWidget(button, 0, Qt::AlignHCenter);
    (new QHBoxLayout(this))->addWidget(inner, 0, Qt::AlignCenter);
}
