/*
 * Lays out the buttons and, beside them, a stack of three pages: the breadcrumb, the path editor
 * and a disabled text field. Clicks, chosen levels and typed paths leave as signals and do not
 * move the breadcrumb; setLocation() does. Pages are changed through showPage(), which also
 * settles the focus and repaints the background that the bar draws behind the page.
 */
#include "vesklocnavigationbar.h"

#include "locationbarbuttons.h"
#include "veskfilelist/veskfileview/searchfields/vesksearchtipseditwidget.h"
#include "vesklocnavigationbuttonedit.h"
#include "vesklocnavigationlineedit.h"
#include "widgets/dpiscaling.h"

#include <brulite/vdrawhelper.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QStackedLayout>
#include <QStyleOption>

namespace {

// Sizes at 100 %.
constexpr int BarHeight = 26;
constexpr int ButtonSpacing = 4; // also before the path

} // namespace

VeskLocNavigationBar::VeskLocNavigationBar(QWidget *parent)
    : QWidget(parent)
{
    setFixedHeight(dpiScaledInt(BarHeight));
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);

    // Made with the bar as its parent, it is what layout() returns in createButton(), so it must
    // exist before the first button. The buttons stand in the order of the calls.
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(dpiScaledInt(ButtonSpacing));

    m_returnButton = createButton("esk_toolbar_back_normal;esk_toolbar_back_hover;"
                                  "esk_toolbar_back_click;esk_toolbar_back_disabled",
                                  tr("Return"), &VeskLocNavigationBar::sigReturnToPrevLocation);
    m_forwardButton = createButton("esk_toolbar_front_normal;esk_toolbar_front_hover;"
                                   "esk_toolbar_front_click;esk_toolbar_front_disabled",
                                   tr("Forward"), &VeskLocNavigationBar::sigForwardToNextLocation);
    m_parentButton = createButton("esk_toolbar_parent_normal;esk_toolbar_parent_hover;"
                                  "esk_toolbar_parent_click;esk_toolbar_parent_disabled",
                                  tr("Go To Parent"), &VeskLocNavigationBar::sigGoToParentLocation);
    createButton("esk_toolbar_refresh;esk_toolbar_refresh_hover;esk_toolbar_refresh_click",
                 tr("refresh"), &VeskLocNavigationBar::sigRefresh);

    m_breadcrumb = new VeskLocNavigationButtonEdit(this);
    m_editor = new VeskLocNavigationLineEdit(this);
    m_staticText = new VeskSearchTipsEditWidget(this);
    m_staticText->setEnabled(false);

    m_pages = new QStackedLayout;
    layout->addSpacing(dpiScaledInt(ButtonSpacing));
    layout->addLayout(m_pages);
    // The first page added is the one shown at the start.
    m_pages->addWidget(m_breadcrumb);
    m_pages->addWidget(m_editor);
    m_pages->addWidget(m_staticText);

    connect(m_breadcrumb, &VeskLocNavigationButtonEdit::sigNavigationRequested, this,
            &VeskLocNavigationBar::sigGoToLocation);
    connect(m_breadcrumb, &VeskLocNavigationButtonEdit::sigFullEditRequested, this,
            &VeskLocNavigationBar::onFullEditRequested);
    // On Return, QLineEdit emits returnPressed before editingFinished, so the typed path is read
    // first and the editor closes after. When the focus merely leaves, the jump is not asked for
    // and the typed text is dropped.
    connect(m_editor, &QLineEdit::editingFinished, this,
            &VeskLocNavigationBar::onFullEditCloseRequested);
    connect(m_editor, &QLineEdit::returnPressed, this,
            &VeskLocNavigationBar::onFullEditJumpRequested);
}

void VeskLocNavigationBar::setLocation(const QString &path, const QString &id)
{
    showPage(m_breadcrumb);
    m_breadcrumb->buildNavItems(path, id);
    // Taken from the breadcrumb after it was built, because it normalizes the path: "/home/docs/"
    // without an id reaches the editor as "/home/docs".
    m_editor->setFullPath(m_breadcrumb->currentPath());
}

void VeskLocNavigationBar::setPathPrefix(const QString &prefix)
{
    m_breadcrumb->setPathPrefix(prefix);
    m_editor->setPathPrefix(prefix);
}

void VeskLocNavigationBar::showStaticText(const QString &text)
{
    showPage(m_staticText);
    m_staticText->setText(text);
    // Setting a text leaves the cursor at its end; this brings the start of a long one into view.
    m_staticText->setCursorPosition(0);
}

void VeskLocNavigationBar::setReturnEnabled(bool enabled)
{
    m_returnButton->setEnabled(enabled);
}

void VeskLocNavigationBar::setForwardEnabled(bool enabled)
{
    m_forwardButton->setEnabled(enabled);
}

void VeskLocNavigationBar::setGoToParentEnabled(bool enabled)
{
    m_parentButton->setEnabled(enabled);
}

// Only the field has a background; it takes the focused look while the path is edited.
void VeskLocNavigationBar::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    // initFrom() asks about the bar, but it is the editor inside it that is edited, so the page
    // decides. Hover is cleared because pointing at a button also counts as pointing at the bar.
    option.state.setFlag(QStyle::State_HasFocus, m_pages->currentWidget() == m_editor);
    option.state.setFlag(QStyle::State_MouseOver, false);

    QRect field = rect();
    field.setLeft(m_pages->currentWidget()->x());
    QPainter painter(this);
    VDrawHelper::drawBackGround(&painter, field, metaObject()->className(), &option);
}

VeskCleanHoverIconButton *VeskLocNavigationBar::createButton(const QString &iconNames,
                                                             const QString &toolTip,
                                                             void (VeskLocNavigationBar::*signal)())
{
    auto *button = new VeskCleanHoverIconButton(this);
    button->setIcon(VDrawHelper::loadIcon(iconNames));
    button->setToolTip(toolTip);
    connect(button, &QAbstractButton::clicked, this, signal);
    layout()->addWidget(button);
    return button;
}

void VeskLocNavigationBar::showPage(QWidget *page)
{
    // Left to itself the layout would focus a level, which the next Return would then click. A
    // message about the typed path has taken the focus, which the window gives back later.
    if (window()->focusWidget() == m_editor && page != m_editor) {
        // Null if the focus was in the bar or nowhere, or if that widget has been deleted since.
        if (m_focusBeforeEdit)
            m_focusBeforeEdit->setFocus();
        else
            m_editor->clearFocus();
    }
    // Must follow the change of focus: an editor that loses it can emit editingFinished, and
    // onFullEditCloseRequested() then shows the breadcrumb from within this call. The page asked
    // for has to come last.
    m_pages->setCurrentWidget(page);
    update();
}

void VeskLocNavigationBar::onFullEditRequested()
{
    QWidget *focus = window()->focusWidget();
    // Read before the editor takes the focus. A widget of the bar, such as the space button just
    // clicked, is not remembered.
    m_focusBeforeEdit = isAncestorOf(focus) ? nullptr : focus;
    m_editor->setFullPath(m_breadcrumb->currentPath());
    showPage(m_editor);
    m_editor->setFocus();
    m_editor->selectAll();
}

void VeskLocNavigationBar::onFullEditCloseRequested()
{
    // Return may already have led to another page, such as a static text, which must not give way
    // to the breadcrumb.
    if (m_pages->currentWidget() == m_editor)
        showPage(m_breadcrumb);
}

void VeskLocNavigationBar::onFullEditJumpRequested()
{
    // A read-only editor shows a piece of a cloud path, which leads nowhere.
    const QString typed = m_editor->path();
    // Trimmed for the comparison only; the signal carries the text as typed, so blanks that belong
    // to a name survive.
    const QString trimmed = typed.trimmed();
    if (!m_editor->isReadOnly() && !trimmed.isEmpty() && trimmed != m_breadcrumb->currentPath())
        emit sigGoToLocation(typed, {});
}
