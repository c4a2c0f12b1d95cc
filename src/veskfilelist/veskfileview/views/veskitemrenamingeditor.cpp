#include "veskitemrenamingeditor.h"

#include "veskitemrenamingtextedit.h"
#include "widgets/dpiscaling.h"
#include "widgets/namemarks.h"
#include "widgets/veskmessagedlg.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitestyle.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStyleOption>
#include <QTimer>
#include <QToolTip>

namespace {

// At 100 %.
constexpr QMargins FrameMargins{4, 2, 4, 2};
constexpr int SpareHeight = 3; // below the last line

// QToolTip lets a tip fade for a moment before it goes, and takes a tip that is shown again
// meanwhile, with the same text at the same place, for the one that is going: it goes too. The
// label is hidden at once, so that the next tip is a new one.
void hideToolTipAtOnce()
{
    QToolTip::hideText();
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel"))
            widget->hide();
    }
}

} // namespace

VeskItemRenamingEditor::VeskItemRenamingEditor(QWidget *parent)
    : QWidget(parent)
    , m_textEdit(new VeskItemRenamingTextEdit(this))
    , m_marks(new DocumentMarks(m_textEdit->document()))
{
    hide();
    // A press on the frame is no press on the list below.
    setAttribute(Qt::WA_NoMousePropagation);
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(m_textEdit);

    m_textEdit->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(VLiteStyle::dpiScaledMargins(FrameMargins));
    layout->addWidget(m_textEdit);

    connect(m_textEdit, &VeskItemRenamingTextEdit::editingStoped, this,
            &VeskItemRenamingEditor::onTextEditStoped);
    connect(m_textEdit, &QPlainTextEdit::textChanged, this, &VeskItemRenamingEditor::onTextChanged);
}

void VeskItemRenamingEditor::setup(const RenameRules &rules, const QFont &font)
{
    m_rules = rules;
    m_textEdit->setFont(font);
    showInitialText();
    m_open = true;
}

void VeskItemRenamingEditor::placeAt(const QPoint &scrollOffset)
{
    if (m_lineSize.isEmpty())
        return;
    m_scrollOffset = scrollOffset;
    const auto text = m_textEdit->extentFor(m_lineSize.width());
    m_lineCount = text.lines;

    // Lines in a fallback font can be higher than the editor's own.
    const int lineHeight = m_textEdit->fontMetrics().height();
    const int spare = dpiScaledInt(SpareHeight);
    const int height =
        qMax(m_lineSize.height() + (m_lineCount - 1) * lineHeight + spare, text.height + 1);
    setGeometry(QRect(m_anchor - scrollOffset, QSize(m_lineSize.width(), height))
                + layout()->contentsMargins());
    m_textEdit->verticalScrollBar()->setValue(0);
}

void VeskItemRenamingEditor::abandon()
{
    if (!std::exchange(m_open, false))
        return;
    hideToolTipAtOnce();
    // Hiding would hand the focus to whatever is next in the tab order.
    if (m_textEdit->hasFocus() && parentWidget())
        parentWidget()->setFocus();
    hide();
    m_textEdit->clear();
    m_lineSize = {};
    m_lineCount = 0;
}

// A name that is already too long says so before the user types.
void VeskItemRenamingEditor::showEvent(QShowEvent *)
{
    m_textEdit->setFocus();
    selectBaseName();
    onTextChanged();
}

void VeskItemRenamingEditor::paintEvent(QPaintEvent *)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    VDrawHelper::drawBackGround(&painter, rect(), "VeskItemRenamingEditor", &option);
}

void VeskItemRenamingEditor::onTextEditStoped(bool accepted)
{
    if (!m_open || m_finishing)
        return;

    const QString location = m_rules.location();
    const bool edited = m_textEdit->exactText() != m_uneditedText;
    const QString text = editedText();
    const QString name = edited ? m_rules.nameOf(text) : m_rules.initialName();
    const Verdict verdict = accepted && edited ? judge(text) : Verdict::Accept;
    if (!m_open)
        return;

    if (verdict == Verdict::EditAgain && !isHidden()) {
        showInitialText();
        emit sigRestore(location);
        QTimer::singleShot(0, this, &VeskItemRenamingEditor::onRestoreTextSelection);
        return;
    }
    abandon();
    if (!accepted)
        emit sigCancel(location);
    else if (verdict == Verdict::Accept)
        emit sigComplete(location, name);
}

void VeskItemRenamingEditor::onTextChanged()
{
    if (!m_open || m_updating)
        return;

    const bool cleaned = m_textEdit->exactText() != m_uneditedText && removeForbiddenCharacters();
    followLineCount();

    QString tip = complaintAbout(editedText());
    if (tip.isEmpty() && cleaned) {
        const QStringList characters =
            RenameRules::forbiddenCharacters().split(QString(), Qt::SkipEmptyParts);
        tip = tr("filename cannot contains characters:") + '\n' + characters.join(' ');
    }
    if (tip.isEmpty())
        hideToolTipAtOnce();
    else
        QToolTip::showText(mapToGlobal(rect().bottomLeft()), plainToolTip(tip));
}

void VeskItemRenamingEditor::onRestoreTextSelection()
{
    if (!m_open)
        return;
    followLineCount();
    m_textEdit->setFocus();
    selectBaseName();
}

VeskItemRenamingEditor::Verdict VeskItemRenamingEditor::judge(const QString &text)
{
    const QScopedValueRollback finishing(m_finishing, true);
    hideToolTipAtOnce();
    if (text.isEmpty())
        return Verdict::GiveUp;
    if (m_rules.changesSuffix(text) && !confirmSuffixChange())
        return Verdict::EditAgain;
    if (m_rules.isEmptyName(text)) {
        warn(tr("Warning"), tr("Filename cannot be empty"));
        return Verdict::EditAgain;
    }
    if (m_rules.isTooLong(text)) {
        warn(tr("Target path is too long"),
             tr("The filename may be too long for the destination folder, you can shorten the "
                "filename and try again, or try a location with a shorter path"));
        return m_rules.isLocal() ? Verdict::EditAgain : Verdict::GiveUp;
    }
    return Verdict::Accept;
}

bool VeskItemRenamingEditor::confirmSuffixChange()
{
    VeskMessageDlg box(QMessageBox::Warning, tr("Modify File's Suffix"),
                       tr("This may cause the file to be inaccessable.\nAre you sure to modify?"),
                       this);
    box.addButton(QMessageBox::Ok, tr("Modify"), true);
    box.addButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

bool VeskItemRenamingEditor::offerAnotherTry(QWidget *parent)
{
    VeskMessageDlg box(
        QMessageBox::NoIcon, tr("Duplicate Filenames"),
        tr("A file with the same name already exists in this location, please rename again"),
        parent);
    box.addButton(QMessageBox::Yes, true);
    box.addButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void VeskItemRenamingEditor::warn(const QString &title, const QString &text)
{
    VeskMessageDlg box(QMessageBox::Warning, title, text, this);
    box.addButton(QMessageBox::Ok, true);
    box.exec();
}

void VeskItemRenamingEditor::showInitialText()
{
    const QScopedValueRollback updating(m_updating, true);
    m_marks->setName(m_rules.initialText());
    m_textEdit->setPlainText(shownName(m_rules.initialText()));
    m_uneditedText = m_textEdit->exactText();
}

// The area shows the name as the list draws it; this is the name that it stands for.
QString VeskItemRenamingEditor::editedText() const
{
    return editedName(m_rules.initialText(), m_textEdit->exactText());
}

void VeskItemRenamingEditor::selectBaseName()
{
    QTextCursor cursor(m_textEdit->document());
    cursor.setPosition(m_rules.baseNameLength(m_textEdit->exactText()), QTextCursor::KeepAnchor);
    m_textEdit->setTextCursor(cursor);
}

// What is typed is cleaned, not what shows the name's own characters. The cursor keeps its
// distance from the end, since what is taken out was typed before it.
bool VeskItemRenamingEditor::removeForbiddenCharacters()
{
    const QString text = editedText();
    const QString clean = RenameRules::withoutForbiddenCharacters(text);
    if (clean.size() == text.size())
        return false;

    const QString shown = m_textEdit->exactText();
    const int fromEnd = int(shown.size()) - m_textEdit->textCursor().position();
    const QString shownClean = shownName(clean);
    const QScopedValueRollback updating(m_updating, true);
    m_textEdit->setPlainText(shownClean);
    QTextCursor cursor(m_textEdit->document());
    cursor.setPosition(qBound(0, int(shownClean.size()) - fromEnd, int(shownClean.size())));
    m_textEdit->setTextCursor(cursor);
    return true;
}

QString VeskItemRenamingEditor::complaintAbout(const QString &text) const
{
    if (m_rules.isEmptyName(text))
        return tr("filename cannot be empty.");
    switch (m_rules.length(text)) {
    case RenameRules::Length::NameTooLong:
        return tr("filename's length is limited to %1 characters.").arg(m_rules.maxNameLength());
    case RenameRules::Length::PathTooLong:
        return tr("file-path's length is too long, please rename with a shorter one, or move the "
                  "file to another location.");
    case RenameRules::Length::Fits:
        break;
    }
    return {};
}

void VeskItemRenamingEditor::followLineCount()
{
    const int before = m_lineCount;
    placeAt(m_scrollOffset);
    if (m_lineCount != before)
        emit sigLineCountChange(m_lineCount);
}
