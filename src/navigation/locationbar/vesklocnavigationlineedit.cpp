/*
 * Edits a path as text and turns the ways of leaving the field into signals. A path set from
 * outside loses the prefix, is kept in raw form and is shown through shownName(); path() gives
 * editedName() both the raw path and the present text. A single-shot timer, restarted by each edit
 * of the user, announces the pauses in typing. The prefix has to be set before the path, because
 * it is applied only when a path arrives.
 */
#include "vesklocnavigationlineedit.h"

#include "widgets/namemarks.h"
#include "widgets/skinchange.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QKeyEvent>
#include <QMenu>

namespace {

constexpr int TypingPauseMs = 500;
constexpr QMargins TextMargins{10, 0, 6, 0}; // at 100 %

} // namespace

VeskLocNavigationLineEdit::VeskLocNavigationLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    setFrame(false);
    m_marks = new LineEditMarks(this, LineEditMarks::Edits::KeepName);
    setTextMargins(VLiteStyle::dpiScaledMargins(TextMargins));
    applyThemeColors(staticMetaObject.className());
    connectToSkinChange(this, &VeskLocNavigationLineEdit::onSkinChanged);

    m_pauseTimer.setSingleShot(true);
    m_pauseTimer.setInterval(TypingPauseMs);
    connect(&m_pauseTimer, &QTimer::timeout, this, &VeskLocNavigationLineEdit::stopEdited);
    // textEdited() is not emitted by setText(), so setFullPath() never starts the pause.
    connect(this, &QLineEdit::textEdited, &m_pauseTimer, qOverload<>(&QTimer::start));
    // A Return within 500 ms of the last edit cancels the pending stopEdited().
    connect(this, &QLineEdit::returnPressed, &m_pauseTimer, &QTimer::stop);
}

void VeskLocNavigationLineEdit::setFullPath(const QString &path)
{
    // The match ignores case. An empty prefix matches every path and cuts nothing.
    m_shownPath =
        path.startsWith(m_pathPrefix, Qt::CaseInsensitive) ? path.mid(m_pathPrefix.size()) : path;
    m_marks->setName(m_shownPath);
    setText(shownName(m_shownPath));
}

QString VeskLocNavigationLineEdit::path() const
{
    return editedName(m_shownPath, text());
}

void VeskLocNavigationLineEdit::setPathPrefix(const QString &prefix)
{
    m_pathPrefix = prefix;
    setReadOnly(!prefix.isEmpty());
}

void VeskLocNavigationLineEdit::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // QLineEdit does not get to see these keys, so its signals are emitted here. Return then
        // falls through and ends the editing as Escape does.
        emit returnPressed();
        [[fallthrough]];
    case Qt::Key_Escape:
        event->accept();
        emit editingFinished();
        break;
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void VeskLocNavigationLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit sigFocusState(true);
}

// A popup, such as the context menu, takes the focus without ending the editing.
void VeskLocNavigationLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    emit sigFocusState(false);
    // QLineEdit itself says so only after a change.
    if (event->reason() != Qt::PopupFocusReason)
        emit editingFinished();
}

void VeskLocNavigationLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    VLiteStyle::stylizePopup(menu, style(), true, -1, -1, -1, QPoint(0, 0));
    menu->popup(event->globalPos());
}

void VeskLocNavigationLineEdit::applyThemeColors(const QString &themeClass)
{
    QPalette colors = palette();
    colors.setColor(QPalette::Text,
                    VDrawHelper::getColorFromTheme(themeClass, VDrawHelper::Prop_Text, Qt::black));
    // Set for the active group only; the other groups keep the highlight they had.
    colors.setColor(QPalette::Active, QPalette::Highlight,
                    VDrawHelper::getColorFromTheme(themeClass, "background-selected", Qt::blue));
    colors.setColor(QPalette::Base, Qt::transparent);
    setPalette(colors);
}

void VeskLocNavigationLineEdit::onSkinChanged()
{
    applyThemeColors("VeskLocNavigationLineEdit_Mac");
}
