/*
 * Takes Return, Enter and, while there is a text, Escape in two steps: event() claims the key when
 * Qt asks about shortcuts, so that it arrives as a key press, and keyPressEvent() then acts on it.
 * Both ask takesKey(), which keeps them agreed on the keys. Colours and icon are set at
 * construction and again at each skin change.
 */
#include "vesksearchlineeditwidget.h"

#include "fieldcolors.h"
#include "widgets/skinchange.h"
#include "widgets/veskstyle.h"

#include <brulite/vdrawhelper.h>

#include <QAction>
#include <QKeyEvent>

VeskSearchLineEditWidget::VeskSearchLineEditWidget(QWidget *parent)
    : QLineEdit(parent)
    , m_searchAction(new QAction(this))
{
    setAttribute(Qt::WA_Hover);
    setStyle(VeskStyle::sharedInstance());
    setClearButtonEnabled(true);
    setFont(VDrawHelper::getFontFromTheme(staticMetaObject.className(), VDrawHelper::Prop_Text));
    slotSkinChanged();

    addAction(m_searchAction, LeadingPosition);
    connect(m_searchAction, &QAction::triggered, this,
            &VeskSearchLineEditWidget::slotSearchActionTriggered);
    connectToSkinChange(this, &VeskSearchLineEditWidget::slotSkinChanged);
}

bool VeskSearchLineEditWidget::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && takesKey(static_cast<QKeyEvent *>(event)->key())) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void VeskSearchLineEditWidget::keyPressEvent(QKeyEvent *event)
{
    if (!takesKey(event->key())) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    // An accepted key press does not go on to the parent widgets.
    event->accept();
    if (event->key() == Qt::Key_Escape) {
        emit editingFinished();
        emit sigStopSearch();
        // Cleared last, so that directly connected receivers of both signals still find the text.
        // The next Escape finds none and goes to the base class.
        clear();
    } else if (!event->isAutoRepeat()) {
        // A held key reports once; its repeats are accepted but do nothing.
        emit returnPressed();
        emit editingFinished();
    }
}

void VeskSearchLineEditWidget::slotSearchActionTriggered()
{
    if (!text().isEmpty())
        emit sigSearchFileName(text());
}

void VeskSearchLineEditWidget::slotSkinChanged()
{
    applyFieldColors(this);
    m_searchAction->setIcon(VDrawHelper::loadIcon("esk_search"));
}

bool VeskSearchLineEditWidget::takesKey(int key) const
{
    return key == Qt::Key_Return || key == Qt::Key_Enter
           || (key == Qt::Key_Escape && !text().isEmpty());
}
