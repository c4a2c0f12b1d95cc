// Opening the rename editor, and keeping it on its item.

#include "veskfilelistview.h"
#include "widgets/dpiscaling.h"

#include "veskfilelist/util/itemtexts.h"
#include "veskfilelist/veskfileview/delegates/veskabstractfilemodedelegate.h"
#include "veskfilelistviewheader.h"
#include "veskitemrenamingeditor.h"

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QTimer>

namespace {

// At 100 %: the room that the list makes beyond an editor that sticks out.
constexpr int EditorRoom = 10;

} // namespace

// Opens the editor over the name of an item. The index must belong to the view's own model and
// have a visible rectangle; otherwise nothing happens, and a rename in progress goes on.
void VeskFileListView::startRenaming(const QModelIndex &index, bool keepSuffix, bool newFolder)
{
    if (!m_delegate || index.model() != model() || !visualRect(index).isValid())
        return;
    if (!m_renameEditor)
        createRenameEditor();
    // The earlier edit ends while m_renamedIndex still stands for its item, since the editor's
    // signals are checked against that index.
    m_renameEditor->abandon();
    m_editorLostWhileTyping = false;

    // The delegate leaves out the name of the current item.
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    // Has to come before the name's rectangle is read, because scrolling moves it.
    scrollTo(index);
    m_renamedIndex = index;
    m_renamingNewFolder = newFolder;

    const QRect name = renamedNameRect();
    const auto style = m_delegate->titleStyle(name);
    if (!name.isValid() || style.size.isEmpty())
        return;
    m_renameEditor->setup(RenameRules::forItem(index, keepSuffix), style.font);
    // The anchor is in content coordinates, so scrolling does not change it: a name at y 40 with
    // an offset of 100 gives 140, and after scrolling to 120 the name is at 20, which again gives
    // 140.
    m_renameEditor->setAnchor(name.topLeft() + scrollOffset());
    m_renameEditor->setLineSize(style.size);
    m_renameEditor->placeAt(scrollOffset());
    m_renameEditor->show();
    keepRenameEditorInView();
}

bool VeskFileListView::isRenaming() const
{
    return m_renameEditor && m_renameEditor->isVisible();
}

void VeskFileListView::abandonRenaming()
{
    if (m_renameEditor)
        m_renameEditor->abandon();
}

void VeskFileListView::onRenamingComplete(const QString &location, const QString &newName)
{
    // The location shows whether the index still stands for the item that was edited; a late
    // result for another item is dropped.
    if (!isRenamedItemAt(location) || newName.isEmpty())
        return;
    const QRect before = visualRect(m_renamedIndex);
    const QPoint offset = scrollOffset();
    emit renamingRequest(QModelIndex(m_renamedIndex), newName, m_renamingNewFolder);
    // Whoever handles the request may move rows at once. If a mouse button is down, its press has
    // ended the edit and was aimed at the old layout, so mousePressEvent must ignore it. After
    // Return no button is down, and the flag stays false.
    m_renameMovedRows = m_updatePending && QGuiApplication::mouseButtons() != Qt::NoButton
                        && (visualRect(m_renamedIndex) != before || scrollOffset() != offset);
}

void VeskFileListView::onRenamingRestore(const QString &location)
{
    // Waits for the event loop, and checks the location again then, as the item may have gone in
    // the meantime.
    QTimer::singleShot(0, this, [this, location] {
        if (isRenamedItemAt(location))
            setCurrentIndex(m_renamedIndex);
    });
}

void VeskFileListView::onRenamingCancel(const QString &location)
{
    if (isRenamedItemAt(location))
        emit renamingCancel(QModelIndex(m_renamedIndex), m_renamingNewFolder);
}

void VeskFileListView::onRenamingEditorLineCountChange()
{
    if (!isRenaming())
        return;
    m_renameEditor->placeAt(scrollOffset());
    // A longer name can push the editor out of the viewport. Scrolling to the row under its lower
    // left corner makes room; below the last row there is none to scroll to, and
    // keepRenameEditorInView does the rest.
    if (const QRect editor = m_renameEditor->geometry(); !viewport()->rect().contains(editor)) {
        if (const QModelIndex below = indexAt(editor.bottomLeft()); below.isValid())
            scrollTo(below);
    }
    keepRenameEditorInView();
}

bool VeskFileListView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_renameEditor)
        return VeskListView::eventFilter(watched, event);

    if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
        scheduleDelayedUpdate();
    const int overflow = m_renameEditor->geometry().right() - viewport()->rect().right();
    if (event->type() == QEvent::Show && overflow > 0) {
        // Marks the time in which the request is handled, and is reset on leaving the block. An
        // editor ending at 520 in a viewport ending at 500 asks for 20 + 10 = 30 more at 100 %.
        const QScopedValueRollback enlarging(m_enlarging, true);
        emit enlargeAreaRequest({overflow + dpiScaledInt(EditorRoom), 0});
    }
    // Only watches: the editor still gets its events.
    return false;
}

void VeskFileListView::createRenameEditor()
{
    // As a child of the viewport, the editor has its geometry in viewport coordinates, which is
    // what the comparisons with viewport()->rect() need.
    m_renameEditor = new VeskItemRenamingEditor(viewport());
    m_renameEditor->installEventFilter(this);
    connect(m_renameEditor, &VeskItemRenamingEditor::sigComplete, this,
            &VeskFileListView::onRenamingComplete);
    connect(m_renameEditor, &VeskItemRenamingEditor::sigRestore, this,
            &VeskFileListView::onRenamingRestore);
    connect(m_renameEditor, &VeskItemRenamingEditor::sigCancel, this,
            &VeskFileListView::onRenamingCancel);
    connect(m_renameEditor, &VeskItemRenamingEditor::sigLineCountChange, this,
            &VeskFileListView::onRenamingEditorLineCountChange);
}

// Finds the text area of the row first, then the name within it. Gives an invalid rectangle if the
// row has no such area. Callers must have checked m_delegate.
QRect VeskFileListView::renamedNameRect() const
{
    const QRect text = m_delegate->calcItemRects(visualRect(m_renamedIndex), m_renamedIndex).text;
    return text.isValid() ? m_delegate->calcTextRects(m_header, text, m_renamedIndex).name
                          : QRect();
}

// Rows came or went above it.
void VeskFileListView::followRenamedItem()
{
    const QRect name = m_delegate ? renamedNameRect() : QRect();
    if (!name.isValid()) {
        loseRenameEditor();
        return;
    }
    m_renameEditor->setAnchor(name.topLeft() + scrollOffset());
    keepRenameEditorInView();
}

void VeskFileListView::abandonRenamingIfItemIsGone()
{
    if (m_renameEditor && !m_renamedIndex.isValid())
        loseRenameEditor();
}

void VeskFileListView::loseRenameEditor()
{
    const QWidget *focused = QApplication::focusWidget();
    // Must be found out before abandon, after which the editor may no longer be visible or hold
    // the focus.
    if (isRenaming() && focused && m_renameEditor->isAncestorOf(focused))
        m_editorLostWhileTyping = true;
    m_renameEditor->abandon();
}

// Text, Return and Enter were the editor's, and do nothing until the user sees that it went. The
// first Escape, which the user may have meant for the editor too, ends that, so that the next one
// leaves the dialog; any other key ends it and takes its usual effect.
bool VeskFileListView::isKeyForLostEditor(const QKeyEvent *event)
{
    if (!m_editorLostWhileTyping)
        return false;
    const int key = event->key();
    if (key == Qt::Key_Escape) {
        m_editorLostWhileTyping = false;
        return true;
    }
    const bool typing = !event->text().isEmpty() && event->text().front().isPrint();
    // Typing "a" keeps the state, and so does Backspace; an arrow key or Tab has no printable text
    // and ends it.
    m_editorLostWhileTyping =
        typing || key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Backspace;
    return m_editorLostWhileTyping;
}

// Moves it off its item as far as it takes to show all of it, while the item shows.
void VeskFileListView::keepRenameEditorInView()
{
    // Starts from the item's true place each time, so that shifts from earlier calls do not add
    // up.
    m_renameEditor->placeAt(scrollOffset());
    const QRect editor = m_renameEditor->geometry();
    if (!editor.intersects(viewport()->rect()))
        return;
    // An editor from 250 to 319 in a viewport that ends at 299 moves up by 20. With its top at 12
    // it moves by 12 at most, so the top stays in view; a top at -5 moves it down by 5.
    const int below = qMax(0, editor.bottom() - viewport()->rect().bottom());
    m_renameEditor->placeAt(scrollOffset() + QPoint(0, qMin(below, editor.top())));
}

bool VeskFileListView::isRenamedItemAt(const QString &location) const
{
    return m_renamedIndex.isValid()
           && VeskFileListUtil::itemLocationText(m_renamedIndex) == location;
}
