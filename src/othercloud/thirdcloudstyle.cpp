#include "thirdcloudstyle.h"

#include <brulite/vlitestyle.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace V3rdCloud {

QString scaledSheet(QString sheet, std::initializer_list<int> sizes)
{
    for (const int size : sizes)
        sheet = sheet.arg(VLiteStyle::dpiScaled(size));
    return sheet;
}

QLabel *createLabel(const QString &text, const QString &sheet)
{
    auto *label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(sheet);
    return label;
}

QLabel *createStatusLabel(const QString &text)
{
    return createLabel(
        text,
        scaledSheet("QLabel {margin-top: %1px;color: #8b97af;font-size: %2px;font-weight: bold;}",
                    {10, 14}));
}

QPushButton *createButton(const QString &text, const QString &sheet)
{
    auto *button = new QPushButton(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(sheet);
    // Inside a dialog it would take Return, whichever page it is on.
    button->setAutoDefault(false);
    return button;
}

void addSpacing(QBoxLayout *layout, int size)
{
    layout->addSpacing(VLiteStyle::dpiScaledInt(size));
}

QBoxLayout *tight(QBoxLayout *layout)
{
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

} // namespace V3rdCloud
