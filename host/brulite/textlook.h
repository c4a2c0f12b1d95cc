#pragma once

class QEvent;
class QString;
class QWidget;

namespace brulite {

// Whether a widget that receives the event has to read its theme class (again).
bool affectsThemeClass(const QEvent *event);

// Gives the widget the font and the text colours of a key, as far as the theme class has them.
void applyTextLook(QWidget *widget, const QString &themeClass, const QString &key);

} // namespace brulite
