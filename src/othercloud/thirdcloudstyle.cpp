#include "thirdcloudstyle.h"

#include "widgets/dpiscaling.h"

#include <brulite/vlitestyle.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

namespace V3rdCloud {

QString scaledSheet(const QString &sheet)
{
    static const QRegularExpression pixels(QStringLiteral("\\b(\\d+)px\\b"));
    QString scaled;
    int done = 0;
    for (auto matches = pixels.globalMatch(sheet); matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        scaled += sheet.midRef(done, match.capturedStart() - done);
        scaled += QString::number(VLiteStyle::dpiScaled(match.captured(1).toInt())) + "px";
        done = match.capturedEnd();
    }
    return scaled + sheet.midRef(done);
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
        scaledSheet("QLabel {margin-top: 10px;color: #8b97af;font-size: 14px;font-weight: bold;}"));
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

QString accentFocusSheet()
{
    return scaledSheet("QPushButton:focus {border: 2px solid #1B4FBF;}");
}

void addSpacing(QBoxLayout *layout, int size)
{
    layout->addSpacing(dpiScaledInt(size));
}

QBoxLayout *tight(QBoxLayout *layout)
{
    layout->setContentsMargins({});
    layout->setSpacing(0);
    return layout;
}

} // namespace V3rdCloud
