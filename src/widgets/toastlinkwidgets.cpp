/*
 * Puts together the icon, text and link parts that a toast shows and reports clicks on the links.
 * Small helpers make the parts with their theme classes and scaled spacing, and both widgets
 * assemble them in their constructors. The single-link widget passes the button's click straight
 * on as its own signal. The multi-link one stores an entry's position on its button and reads it
 * back in one shared slot.
 */
#include "toastlinkwidgets.h"

#include "dpiscaling.h"
#include "plaintext.h"

#include <brulite/vlitebutton.h>
#include <brulite/vliteiconwidget.h>
#include <brulite/vlitelabel.h>

#include <QBoxLayout>

namespace {

constexpr char IndexProperty[] = "callBackIndex";
constexpr int PartSpacing = 4;
constexpr int LinkSpacing = 6; // between the links

QBoxLayout *createLayout(QWidget *widget, QBoxLayout::Direction direction, int spacing)
{
    // Constructed with the widget, the layout installs itself there, which is why item->layout()
    // can be used on an item later.
    auto *layout = new QBoxLayout(direction, widget);
    layout->setContentsMargins({});
    layout->setSpacing(dpiScaledInt(spacing));
    return layout;
}

QWidget *createIcon(const QIcon &icon)
{
    // Made without a parent: the layout that it is added to hands it to the widget it lays out,
    // which then owns it.
    auto *widget = new VLiteIconWidget;
    widget->setIcon(icon);
    return widget;
}

QWidget *createLabel(const QString &text)
{
    auto *label = new VLiteLabel(text);
    label->applyThemeClass("VeskToast");
    return label;
}

VLiteButton *createLink(const QString &text)
{
    auto *link = new VLiteButton(nullptr, VLiteThemeSupports::Medium);
    link->applyThemeClass("VeskToastLink");
    link->setText(plainButtonText(text));
    link->setContentsMargins({});
    link->setCursor(Qt::PointingHandCursor);
    return link;
}

} // namespace

VToastExtLinkWidget::VToastExtLinkWidget(const QIcon &icon, const QString &text,
                                         const QString &linkText, QWidget *parent)
    : QWidget(parent)
{
    QBoxLayout *row = createLayout(this, QBoxLayout::LeftToRight, PartSpacing);
    if (!icon.isNull())
        row->addWidget(createIcon(icon));
    if (!text.isEmpty())
        row->addWidget(createLabel(text));
    if (!linkText.isEmpty()) {
        VLiteButton *link = createLink(linkText);
        connect(link, &VLiteButton::clicked, this, &VToastExtLinkWidget::sigExtTextClick);
        row->addWidget(link);
    }
}

VToastMultiExtLinkWidget::VToastMultiExtLinkWidget(const QList<ToastLinkEntry> &entries,
                                                   bool stacked, QWidget *parent)
    : QWidget(parent)
    , m_stacked(stacked)
{
    QBoxLayout *items = createLayout(
        this, stacked ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, LinkSpacing);
    for (int i = 0; i < entries.size(); ++i) {
        QWidget *item = createItem(entries[i], i);
        // In a row of three entries, items 0 and 1 end in a semicolon and item 2 does not. The
        // mark goes into the item's own layout, which has no spacing, so it stands right behind
        // the link rather than midway to the next item.
        if (!stacked && i + 1 < entries.size())
            item->layout()->addWidget(createLabel(";"));
        // The alignment keeps an item at its natural width instead of stretching it over the whole
        // column.
        items->addWidget(item, 0, Qt::AlignLeft);
    }
}

void VToastMultiExtLinkWidget::onLinkBtnClicked()
{
    // sender() is set only while a signal runs this slot, so it must not be called directly.
    emit sigLinkClicked(sender()->property(IndexProperty).toInt());
}

QWidget *VToastMultiExtLinkWidget::createItem(const ToastLinkEntry &entry, int index)
{
    auto *item = new QWidget(this);
    QBoxLayout *row = createLayout(item, QBoxLayout::LeftToRight, 0);
    // Stacked texts line up, so there an item without an icon keeps the room for one.
    if (const QIcon icon = toastIcon(entry.type); !icon.isNull() || m_stacked) {
        row->addWidget(createIcon(icon));
        row->addSpacing(dpiScaledInt(PartSpacing));
    }
    if (!entry.text.isEmpty())
        row->addWidget(createLabel(entry.text));
    if (!entry.linkText.isEmpty()) {
        VLiteButton *link = createLink(entry.linkText);
        // The position counts entries without a link too: if only entries 0 and 2 have one, the
        // signal carries 0 or 2.
        link->setProperty(IndexProperty, index);
        connect(link, &VLiteButton::clicked, this, &VToastMultiExtLinkWidget::onLinkBtnClicked);
        row->addSpacing(dpiScaledInt(PartSpacing));
        row->addWidget(link);
    }
    return item;
}
