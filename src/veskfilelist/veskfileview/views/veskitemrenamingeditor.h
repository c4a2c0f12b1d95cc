#pragma once

#include "renamerules.h"

#include <QWidget>

class DocumentMarks;
class VeskItemRenamingTextEdit;

// Lies over an item's name while it is renamed, and grows downwards as the name wraps. It cleans
// what is typed, asks what must be asked, and hands over the name; it never renames anything
// itself. Losing the focus confirms. A text that the user has not changed confirms as the name it
// had.
class VeskItemRenamingEditor final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskItemRenamingEditor(QWidget *parent = nullptr);

    // These four, then show(), open it.
    void setup(const RenameRules &rules, const QFont &font);
    // The name's top-left corner in the list's contents.
    void setAnchor(const QPoint &anchor) { m_anchor = anchor; }
    void setLineSize(const QSize &size) { m_lineSize = size; }
    void placeAt(const QPoint &scrollOffset);

    // Closes without a signal, even while it waits for the answer to a question.
    void abandon();

    // Whether the user tries another name in place of one that the disk has taken. Only the disk
    // knows, so the pane asks this once it has looked.
    static bool offerAnotherTry(QWidget *parent);

signals:
    // The first and the last are emitted once it has closed.
    void sigComplete(const QString &location, const QString &newName);
    // The name was refused, and editing starts over.
    void sigRestore(const QString &location);
    void sigLineCountChange(int lines);
    void sigCancel(const QString &location);

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private slots:
    void onTextEditStoped(bool accepted);
    void onTextChanged();
    void onRestoreTextSelection();

private:
    enum class Verdict { Accept, EditAgain, GiveUp };

    Verdict judge(const QString &text);
    bool confirmSuffixChange();
    void warn(const QString &title, const QString &text);

    void showInitialText();
    QString editedText() const;
    void selectBaseName();
    bool removeForbiddenCharacters();
    QString complaintAbout(const QString &text) const;
    void followLineCount();

    VeskItemRenamingTextEdit *const m_textEdit;
    DocumentMarks *const m_marks; // of the name, in the text area
    RenameRules m_rules;
    QString m_uneditedText; // the initial text as the text area gives it back
    QPoint m_anchor;
    QPoint m_scrollOffset;
    QSize m_lineSize;
    int m_lineCount = 0;
    bool m_open = false;
    // A message box takes the focus, and cleaning the text changes it: neither is the user's doing.
    bool m_finishing = false;
    bool m_updating = false;
};
