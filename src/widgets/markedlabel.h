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
