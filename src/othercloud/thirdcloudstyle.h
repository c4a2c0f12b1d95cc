#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;

// The other-cloud browser is styled by style sheets, not by the theme. Sizes are design values.
namespace V3rdCloud {

// The sheet with each size in pixels, written as at 100 %, scaled for the screen.
QString scaledSheet(const QString &sheet);

QLabel *createLabel(const QString &text, const QString &sheet);

// The grey line under the picture of the loading and error pages.
QLabel *createStatusLabel(const QString &text = {});

QPushButton *createButton(const QString &text, const QString &sheet);

// The rule that rings an accent button in a darker shade while it has the keyboard; the button's
// own sheet must name QPushButton.
QString accentFocusSheet();

void addSpacing(QBoxLayout *layout, int size);

// Takes away the layout's margins and spacing.
QBoxLayout *tight(QBoxLayout *layout);

} // namespace V3rdCloud
