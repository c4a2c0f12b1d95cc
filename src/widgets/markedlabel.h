#pragma once

#include "plaintext.h"

#include <QLabel>

// A label of plain text that draws the marks of the names in it in their look (namemarks.h), as
// wide and as high as the same text without them, so that it is laid out as a plain label.
class MarkedLabel : public QLabel
{
    Q_OBJECT

public:
    explicit MarkedLabel(QWidget *parent = nullptr);

    // A text without marks is drawn by QLabel itself.
    void setMarkedText(const MarkedText &text);
    const MarkedText &markedText() const { return m_text; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    MarkedText m_text;
};

// The same for a label that is made elsewhere, such as in a host's widget: while the label shows
// the text in plain text, without a frame or an indent, the label's drawing of it gives way to one
// with its marks. The label is its parent.
class LabelMarks final : public QObject
{
    Q_OBJECT

public:
    LabelMarks(QLabel *label, const MarkedText &text);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *const m_label;
    const MarkedText m_text;
};
