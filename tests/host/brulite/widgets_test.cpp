/*
 * Sends key and mouse events straight to the widgets and checks the clicks, toggles, geometry and
 * pixels that follow. The windows are shown first, since focus and layout depend on it. Signal
 * spies are set up before the input they are to count.
 */
#include "support/testing.h"

#include <brulite/vlitebutton.h>
#include <brulite/vlitecontentdlg.h>
#include <brulite/vlitemenu.h>
#include <brulite/vliteshadowborder.h>

TEST(VLiteButton, ReturnClicksTheFocusedElseTheDefaultButton)
{
    QWidget window;
    auto *edit = new QLineEdit(&window);
    auto *other = new VLiteButton(&window);
    auto *standard = new VLiteButton;
    // Made the default while it has no parent yet, so the button has to become the window's
    // default when it is moved there.
    standard->setDefault(true);
    standard->setParent(&window);
    window.show();
    const QSignalSpy otherClicks(other, &VLiteButton::clicked);
    const QSignalSpy standardClicks(standard, &VLiteButton::clicked);

    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(other, Qt::Key_Enter, Qt::KeypadModifier);
    // The last argument marks a key held down. Such repeats must not click again.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, {}, true);
    QApplication::sendEvent(edit, &held);
    standard->setEnabled(false);
    QTest::keyClick(edit, Qt::Key_Return);

    // Four presses give one click each. The first goes to the default button and the keypad's
    // Enter to the focused one, while the held key and the one after disabling do nothing.
    EXPECT_EQ(standardClicks.count(), 1);
    EXPECT_EQ(otherClicks.count(), 1);
}

TEST(VLiteMenu, ChoosingACompositeEntryTogglesThatEntryAlone)
{
    VLiteMenu menu;
    QAction source("list");
    VLiteCompositeMenuAction checked;
    VLiteCompositeMenuAction unchecked;
    // Both entries show the same source action, so a toggle passed on through it would reach the
    // other entry as well.
    for (VLiteCompositeMenuAction *entry : {&checked, &unchecked}) {
        entry->addSplitActions(&source);
        entry->setCheckable(true);
        menu.addAction(entry);
    }
    checked.setChecked(true);
    const QSignalSpy toggles(&checked, &QAction::toggled);
    const auto choose = [&](QAction *entry) {
        menu.popup({100, 100});
        menu.grab();
        QTest::mouseClick(&menu, Qt::LeftButton, {}, menu.actionGeometry(entry).center());
    };

    choose(&unchecked);
    EXPECT_TRUE(unchecked.isChecked());
    // The spy watches the checked entry, which must stay still while its neighbour is chosen. Its
    // own turn then gives the one toggle.
    EXPECT_EQ(toggles.count(), 0);
    choose(&checked);
    EXPECT_EQ(toggles.count(), 1);
}

TEST(VLiteShadowBorder, RoundsTheWindowAndLeavesWhenMaximised)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    (new VLiteShadowBorder(&window, true, 10))->setRadius(8);
    auto *content = new QLabel(&window);
    content->setStyleSheet("background: red");
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins({});
    layout->addWidget(content);
    window.resize(200, 100);
    window.show();

    const QImage image = window.grab().toImage();
    // The border is 10 pixels wide, so column 10 is the first of the content. Column 7 lies in the
    // shadow, which is faint but not empty. At (10, 10) the radius of 8 has cut the content's
    // corner away.
    EXPECT_EQ(image.pixelColor(10, 50), QColor(Qt::red));
    EXPECT_THAT(image.pixelColor(7, 50).alpha(), testing::AllOf(testing::Gt(0), testing::Lt(64)));
    EXPECT_LT(image.pixelColor(10, 10).alpha(), 64);
    // The border must not lie over the content, or it would take the mouse from it.
    EXPECT_EQ(window.childAt(100, 50), content);

    window.showMaximized();
    EXPECT_EQ(window.contentsMargins(), QMargins());
    // With the margins gone the content reaches the window's edge. The layout may follow a little
    // later, hence the wait.
    EXPECT_TRUE(test::waitFor([&] { return window.childAt(1, 1) == content; }));
}

TEST(VLiteShadowBorder, DraggingACornerResizesDownToTheMinimum)
{
    QWidget window(nullptr, Qt::FramelessWindowHint);
    auto *border = new VLiteShadowBorder(&window, true, 10);
    window.setMinimumSize(150, 100);
    window.setGeometry(100, 100, 200, 200);
    window.show();

    QTest::mousePress(border, Qt::LeftButton, {}, {5, 5});
    // The pointer goes 100 to the right and 30 up. The left edge would move from 100 to 200 and
    // leave a width of 100, so it stops at 150, where the minimum of 150 is reached. The right
    // edge stays at 300. The top moves from 100 to 70, which makes the height 230.
    QMouseEvent drag(QEvent::MouseMove, {}, border->mapToGlobal({105, -25}), Qt::NoButton,
                     Qt::LeftButton, {});
    QApplication::sendEvent(border, &drag);

    EXPECT_EQ(window.geometry(), QRect(150, 70, 150, 230));
}

TEST(VLiteContentDlg, ReturnDoesNotPressAHiddenDefaultButton)
{
    VLiteContentDlg dialog(nullptr, VLiteContentDlg::WarningIcon);
    dialog.setOnlyButton(VLiteContentDlg::RightButton, "Stop");
    dialog.show();
    dialog.grab();

    // Just the right button is shown. Return must not fall through to a default button that the
    // user cannot see, so the dialog stays open until the visible one is clicked.
    QTest::keyClick(&dialog, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    dialog.button(VLiteContentDlg::RightButton)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
}
