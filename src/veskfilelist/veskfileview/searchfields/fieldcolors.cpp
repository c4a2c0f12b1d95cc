/*
 * Looks up the theme under the class name from the field's own meta-object, so that each kind of
 * field can have its own entry, and writes the result into its palette.
 */
#include "fieldcolors.h"

#include <brulite/vdrawhelper.h>

#include <QLineEdit>

using namespace VDrawHelper;

void applyFieldColors(QLineEdit *field)
{
    const QString themeClass = QLatin1String(field->metaObject()->className());
    QPalette colors = field->palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    colors.setColor(QPalette::Text, getColorFromTheme(themeClass, Prop_Text, Qt::black));
    // The placeholder colour that the field has by now is the fallback.
    colors.setColor(QPalette::PlaceholderText,
                    getColorFromTheme(themeClass, Prop_PlaceholderText,
                                      colors.color(QPalette::PlaceholderText)));
    field->setPalette(colors);
}
