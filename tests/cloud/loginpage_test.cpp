/*
 * Checks that a click on the login page's button ends in a signed-in account, and that its labels
 * have room for their text in both editions.
 */
#include "bridgetest.h"

#include "cloud/veskcloudloginwidget.h"

#include <QAbstractButton>
#include <QLabel>

using LoginPage = BothModesTest;
INSTANTIATE_FOR_BOTH_MODES(LoginPage);

TEST_P(LoginPage, ItsButtonSignsIn)
{
    cloud.setSignedIn(false);
    VeskCloudLoginWidget page;
    QTest::mouseClick(page.findChild<QAbstractButton *>(), Qt::LeftButton);
    EXPECT_TRUE(test::waitFor(&VeskCloudProxy::isLogined));
}

TEST(LoginPageLayout, NoTextIsCutOffInEitherEdition)
{
    for (const bool overseas : {false, true}) {
        test::setOption("product/overseas", overseas);
        VeskCloudLoginWidget page;
        page.resize(760, 480);
        page.show();
        for (const QLabel *label : page.findChildren<QLabel *>()) {
            SCOPED_TRACE(label->text().toStdString());
            EXPECT_TRUE(label->parentWidget()->rect().contains(label->geometry()));
            // Wrapped text grows downwards, so the height at the given width is what can fall
            // short; a label that does not wrap can run out of width instead.
            if (label->wordWrap())
                EXPECT_LE(label->heightForWidth(label->width()), label->height());
            else
                EXPECT_LE(label->sizeHint().width(), label->width());
        }
    }
}
