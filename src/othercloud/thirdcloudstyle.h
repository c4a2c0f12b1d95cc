#pragma once

#include <QString>

#include <initializer_list>

class QBoxLayout;
class QLabel;
class QPushButton;

// The other-cloud browser is styled by style sheets, not by the theme. Sizes are design values.
namespace V3rdCloud {

// The sheet with %1, %2, ... replaced by the sizes, scaled for the screen.
QString scaledSheet(QString sheet, std::initializer_list<int> sizes);

QLabel *createLabel(const QString &text, const QString &sheet);

// The grey line under the picture of the loading and error pages.
QLabel *createStatusLabel(const QString &text = {});

QPushButton *createButton(const QString &text, const QString &sheet);

void addSpacing(QBoxLayout *layout, int size);

// Takes away the layout's margins and spacing.
QBoxLayout *tight(QBoxLayout *layout);

} // namespace V3rdCloud
