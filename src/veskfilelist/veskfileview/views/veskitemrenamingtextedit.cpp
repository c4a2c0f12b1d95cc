#include "veskitemrenamingtextedit.h"

#include "widgets/veskstyle.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QApplication>
#include <QTextLayout>
#include <QtMath>

namespace {

constexpr int TopMargin = 2; // at 100 %, above the first line

bool endsEditing(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter
           || key == Qt::Key_Tab;
}

} // namespace

VeskItemRenamingTextEdit::VeskItemRenamingTextEdit(QWidget *parent)
    : QPlainTextEdit(parent)
{
    setStyle(VeskStyle::sharedInstance());
    setFrameShape(NoFrame);
    setViewportMargins(VLiteStyle::dpiScaledMargins(0, TopMargin, 0, 0));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWordWrapMode(QTextOption::WrapAnywhere);
    setFocusPolicy(Qt::StrongFocus);
    document()->setDocumentMargin(0);
    applyThemeColors();

    // As the list shows names, whatever their script.
    QTextOption option = document()->defaultTextOption();
    option.setTextDirection(Qt::LeftToRight);
    document()->setDefaultTextOption(option);
}

QString VeskItemRenamingTextEdit::exactText() const
{
    return document()->toRawText();
}

VeskItemRenamingTextEdit::Extent VeskItemRenamingTextEdit::extentFor(int width) const
{
    QTextLayout layout(exactText().replace(QChar::ParagraphSeparator, QChar::LineSeparator),
                       font());
    layout.setTextOption(document()->defaultTextOption());
    layout.beginLayout();
    qreal height = viewportMargins().top();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(width);
        height += line.height();
    }
    layout.endLayout();
    return {qMax(1, layout.lineCount()), qCeil(height)};
}

void VeskItemRenamingTextEdit::onCompleteEditing()
{
    emit editingStoped(true);
}

bool VeskItemRenamingTextEdit::event(QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride
        && endsEditing(static_cast<QKeyEvent *>(event)->key())) {
        event->accept();
        return true;
    }
    return QPlainTextEdit::event(event);
}

void VeskItemRenamingTextEdit::keyPressEvent(QKeyEvent *event)
{
    if (endsEditing(event->key()))
        emit editingStoped(event->key() != Qt::Key_Escape);
    else
        QPlainTextEdit::keyPressEvent(event);
    event->accept();
}

void VeskItemRenamingTextEdit::focusOutEvent(QFocusEvent *event)
{
    if (event->reason() == Qt::PopupFocusReason)
        return;
    const QWidget *popup = QApplication::activePopupWidget();
    if (!popup || popup->parentWidget() != this)
        onCompleteEditing();
    QPlainTextEdit::focusOutEvent(event);
}

void VeskItemRenamingTextEdit::wheelEvent(QWheelEvent *event)
{
    onCompleteEditing();
    QPlainTextEdit::wheelEvent(event);
}

void VeskItemRenamingTextEdit::applyThemeColors()
{
    const auto color = [](const QString &key, const QColor &fallback) {
        return VDrawHelper::getColorFromTheme("VeskItemRenamingTextEdit", key, fallback);
    };
    QPalette colors = palette();
    colors.setColor(QPalette::Text, color(VDrawHelper::Prop_Text, Qt::black));
    colors.setColor(QPalette::Base, color(VDrawHelper::Prop_Background, Qt::black));
    colors.setColor(QPalette::Window, color(VDrawHelper::Prop_Border, Qt::white));
    colors.setColor(QPalette::Active, QPalette::HighlightedText, color("text-selected", Qt::white));
    colors.setColor(QPalette::Active, QPalette::Highlight, color("background-selected", Qt::blue));
    setPalette(colors);
}
