#pragma once

#include "plaintext.h"

#include <QRect>

class QPoint;
class QWidget;

// Tool tips whose text holds names. A text with marks is shown in a tip of the dialog's own, which
// looks, sits and hides as QToolTip's does and draws the marks in their look; QToolTip cannot, as
// it would take the text for markup to draw them. Any other text goes to QToolTip as it is.
namespace NameToolTip {

// As QToolTip::showText(): the tip hides once the mouse leaves the rectangle of the widget, or the
// widget if the rectangle is empty. An empty text hides the tip.
void showText(const QPoint &globalPos, const MarkedText &text, QWidget *widget,
              const QRect &rect = {});

// Whether the dialog's own tip is up, and what it shows.
bool isVisible();
MarkedText text();

} // namespace NameToolTip
