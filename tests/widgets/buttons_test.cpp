/*
 * Checks three kinds of buttons through their public state: theme class and picture, size and
 * icon, and the course of a rotation.
 */
#include "support/testing.h"
#include "widgets/buttonvariants.h"
#include "widgets/veskcustompushbutton.h"
#include "widgets/veskrotatableiconbutton.h"

#include <brulite/vdrawhelper.h>

TEST(Buttons, PushButtonsThemeClassFollowsHighlightAndEdition)
{
    test::setOption("product/overseas", true);
    VeskCustomPushButton button;
    EXPECT_EQ(button.themeClassName(), "VeskCustomPushButtonXa");
    // Kept for both comparisons: highlighting must change the picture, and ending it must bring
    // back the very same one.
    const QImage plain = button.grab().toImage();

    button.setHighlight(true);
    EXPECT_EQ(button.themeClassName(), "VeskCustomPushButton-Highlight");
    EXPECT_NE(button.grab().toImage(), plain);
    button.setHighlight(false);
    EXPECT_EQ(button.grab().toImage(), plain);
}

TEST(Buttons, IconButtonIsSizedByItsIconAndIgnoresAnUnknownThemeClass)
{
    VeskCheckBoxButton button;
    button.setContentsMargins(4, 4, 4, 4);
    // Margins of 4 on both sides leave 16 for the icon: 4 + 16 + 4 = 24.
    EXPECT_EQ(button.sizeHint(), QSize(24, 24));
    button.setText("Text");
    EXPECT_EQ(button.sizeHint().height(), 24);
    EXPECT_GT(button.sizeHint().width(), 24);

    button.click();
    EXPECT_TRUE(button.icon().name().startsWith("filelist_checkbox_checked;"));
    button.setProperty(VDrawHelper::ObjectThemeClassName, "Unknown");
    EXPECT_EQ(button.themeClassName(), "VIconButton");
}

TEST(Buttons, RotationEndsOnceAndGivesTheButtonBack)
{
    VeskRotatableIconButton button;
    const QSignalSpy ended(&button, &VeskRotatableIconButton::rotationEnded);
    VeskRotatableIconButton::Rotation rotation;
    // Ten full turns and 10 degrees, so the kept angle must come out as 10, not 3610.
    rotation.step = 3610;
    rotation.durationMs = 0;
    rotation.keepAngle = true;
    rotation.disableButton = true;

    button.startRotation(rotation);
    EXPECT_FALSE(button.isEnabled());
    ASSERT_TRUE(test::waitFor([&] { return button.isEnabled(); }));
    // Stopping a rotation that has already ended must not emit the signal a second time.
    button.stopRotation();

    EXPECT_EQ(button.angle(), 10);
    EXPECT_EQ(ended.count(), 1);
}
