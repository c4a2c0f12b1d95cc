#pragma once

#include <QString>

class QFontMetricsF;

// For texts that hold file names, which may look like markup and need not have a space to break at.

// What to give QToolTip or QWidget::setToolTip so that the text shows as it is.
QString plainToolTip(const QString &text);

// The text with a space for each line break and tab.
QString oneLine(QString text);

// The text with every line that is wider than the width cut into pieces that fit. It never cuts
// inside a character.
QString breakWideLines(const QString &text, const QFontMetricsF &metrics, qreal width);
