/*
 * Gives a combo box the shared style, its own list and a palette from the theme, and keeps a typed
 * text from turning into an item of another letter case. The constructor sets all this up, and a
 * skin change runs slot_skinChanged() again to renew the palette. Key presses are looked at here
 * before QComboBox handles them, for pasted files and for Return.
 */
#include "veskcombobox.h"

#include "skinchange.h"
#include "veskcomboboxview.h"
#include "veskstyle.h"

#include <brulite/vdrawhelper.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QStandardItemModel>
#include <QUrl>

namespace {

// On Return, on losing the focus and after a completion, QComboBox replaces the typed text by an
// item that matches it, and ignores case if its completer does. All of that goes through match().
class ExactMatchModel final : public QStandardItemModel
{
public:
    using QStandardItemModel::QStandardItemModel;

    QModelIndexList match(const QModelIndex &start, int role, const QVariant &value, int hits,
                          Qt::MatchFlags flags) const override
    {
        // Only a lookup with exactly this flag is tightened: with "Readme" in the list and
        // "readme" typed, it finds nothing and the text stays.
        if (flags == Qt::MatchFixedString)
            flags |= Qt::MatchCaseSensitive;
        return QStandardItemModel::match(start, role, value, hits, flags);
    }
};

} // namespace

VeskComboBox::VeskComboBox(QWidget *parent)
    : QComboBox(parent)
{
    setStyle(VeskStyle::sharedInstance());
    setAttribute(Qt::WA_Hover);
    setModel(new ExactMatchModel(0, 1, this));
    slot_skinChanged();

    auto *list = new VeskComboBoxView(this);
    setView(list);
    // Must follow setView(), which moves the list into the popup's container. Before that,
    // parentWidget() is still this combo box.
    list->parentWidget()->installEventFilter(list);
    connectToSkinChange(this, &VeskComboBox::slot_skinChanged);
}

void VeskComboBox::setArrowHidden(bool hidden)
{
    m_arrowHidden = hidden;
}

void VeskComboBox::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && pasteUrlAsLocalPath())
        return;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        emit enterPressed();
    QComboBox::keyPressEvent(event);
}

void VeskComboBox::slot_skinChanged()
{
    const auto color = [](const QString &key, const QColor &fallback) {
        return VDrawHelper::getColorFromTheme(staticMetaObject.className(), key, fallback);
    };
    QPalette colors = palette();
    colors.setColor(QPalette::Base, color(VDrawHelper::Prop_Background, Qt::black));
    colors.setColor(QPalette::Text, color(VDrawHelper::Prop_Text, Qt::black));
    colors.setColor(QPalette::ButtonText, colors.color(QPalette::Text));
    // The other colour groups keep the highlight they had.
    colors.setColor(QPalette::Active, QPalette::Highlight, color("background-highlight", Qt::blue));
    setPalette(colors);
}

bool VeskComboBox::pasteUrlAsLocalPath()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // No URL at all and a URL that is not a local file both end as an empty path, so the one check
    // below covers them and the ordinary paste goes ahead.
    const QString path = data ? data->urls().value(0).toLocalFile() : QString();
    if (path.isEmpty() || !lineEdit() || lineEdit()->isReadOnly())
        return false;
    lineEdit()->insert(path);
    return true;
}
