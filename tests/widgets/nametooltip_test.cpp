#include "support/testing.h"
#include "widgets/nametooltip.h"

#include <QToolTip>

namespace {

// The tool tip window that is up, as it is drawn.
QImage shownTip()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowType() == Qt::ToolTip)
            return window->grab().toImage();
    }
    return {};
}

} // namespace

// The dialog's own tip is drawn as QToolTip's for the same text at the same place: size, panel
// and where the text sits. A mark of no characters sends the text to the dialog's tip and draws
// nothing.
TEST(NameToolTip, LooksAsQToolTipsTip)
{
    QWidget window;
    window.resize(400, 300);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint at = window.mapToGlobal(QPoint(40, 40));

    for (const QString &text : {QStringLiteral("Quarterly report.docx"),
                                QStringLiteral("Two lines\nof a name, gjpqy.txt")}) {
        QToolTip::showText(at, text, &window);
        const QImage qtTip = shownTip();
        QToolTip::hideText();
        ASSERT_FALSE(qtTip.isNull());

        NameToolTip::showText(at, MarkedText{text, {TextRun{0, 0}}}, &window);
        ASSERT_TRUE(NameToolTip::isVisible());
        const QImage ownTip = shownTip();
        NameToolTip::showText(at, {}, &window);

        EXPECT_EQ(ownTip.size(), qtTip.size()) << qPrintable(text);
        EXPECT_TRUE(ownTip == qtTip) << qPrintable(text);
    }
}
