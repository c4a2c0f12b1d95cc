#include "support/testing.h"
#include "widgets/menumarks.h"
#include "widgets/veskmenu.h"

#include <QApplication>
#include <QPushButton>

// The menu's style, here the application's, is not taken over: the other widgets that it serves,
// and that it asks for their look, are as before while the menu shows and after it has gone.
TEST(MenuMarks, TheStyleThatItStandsInForServesItsOtherWidgetsAsBefore)
{
    QStyle *style = QApplication::style();
    QObject *owner = style->parent();
    QPushButton button("open");
    button.resize(button.sizeHint());
    const QImage before = button.grab().toImage();
    {
        VeskMenu menu;
        new MenuMarks(&menu);
        MenuMarks::setText(menu.addAction(QString()), markedName(QStringLiteral("a\u202eb")));
        menu.popup({});
        EXPECT_FALSE(menu.grab().isNull());
        EXPECT_EQ(button.style(), style);
        EXPECT_EQ(style->proxy(), style);
        EXPECT_EQ(style->parent(), owner);
        EXPECT_EQ(button.grab().toImage(), before);
    }
    EXPECT_EQ(style->proxy(), style);
    EXPECT_EQ(button.grab().toImage(), before);
}
