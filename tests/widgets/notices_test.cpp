/*
 * Checks the toasts and the balloon tip, both reached through a shared manager object that tests
 * create with instance() and drop with release(). Toasts are followed through QPointers, which
 * turn null when a toast is deleted, so tests can see both replacement and the end of a fade.
 */
#include "support/testing.h"
#include "widgets/veskcustomtooltips.h"
#include "widgets/veskpopupbubblewidget.h"
#include "widgets/vesktoastmanager.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vlitebutton.h>

namespace {

QPointer<VeskToast> showToast(QWidget *parent, int durationMs, const QPoint &offset = {})
{
    VeskToastManager *manager = VeskToastManager::instance();
    manager->showToast(ToastError, "<b>a.docx", parent, durationMs, Qt::Tool, offset);
    // The manager keeps only the latest toast as current, so this has to be read right after
    // showing it.
    return manager->currentToast();
}

} // namespace

TEST(Toast, DurationIsSplitIntoPhases)
{
    // Fading takes half the duration but at most 1,000 ms, and staying takes the rest: 800 gives
    // 400 and 400, 5000 gives 1000 and 4000. A duration of -1 gives the same phases as 2000.
    const std::array<int, 3> cases[] = {
        {2000, 1000, 1000}, {800, 400, 400}, {5000, 1000, 4000}, {-1, 1000, 1000}};
    QWidget parent;
    for (const auto &[duration, fade, stay] : cases) {
        const VeskToast *toast = showToast(&parent, duration);
        EXPECT_EQ(toast->showUpDuration(), fade);
        EXPECT_EQ(toast->stayDuration(), stay);
        EXPECT_EQ(toast->showOffDuration(), fade);
    }
}

TEST(Toast, ReplacesThePreviousOneAndOutlivesTheManagerUntilItHasFaded)
{
    const QPointer<VeskToast> first = showToast(nullptr, 60'000);
    const QPointer<VeskToast> second = showToast(nullptr, 20);
    // Released while the second toast is still up: it has to fade and delete itself without the
    // manager.
    VeskToastManager::release();

    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(test::waitFor([&] { return !first && !second; }));
}

TEST(Toast, HangsBelowItsParentsTopAsPlainTextAndRefusesTheKeyboard)
{
    QWidget parent;
    parent.setGeometry(100, 50, 600, 400);
    parent.show();

    const VeskToast *toast = showToast(&parent, 2000);
    EXPECT_NEAR(toast->geometry().center().x(), parent.geometry().center().x(), 1);
    EXPECT_EQ(toast->y(), parent.geometry().y() + 120);
    EXPECT_EQ(toast->findChild<QLabel *>()->textFormat(), Qt::PlainText);
    EXPECT_TRUE(toast->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    // A given offset replaces the default 120 pixels and is not added to them.
    EXPECT_EQ(showToast(&parent, 2000, {0, 30})->y(), parent.geometry().y() + 30);
}

TEST(Toast, LinksCallTheirOwnCallbacks)
{
    QWidget parent;
    QStringList calls;
    const auto note = [&](const QString &name) {
        return [&, name](VeskToast *) { calls << name; };
    };
    auto *single = new VeskToast(&parent, "Saved", ToastNormal, Qt::Tool);
    single->setLink("Open", note("open"));
    auto *several = new VeskToast(&parent, QString(), ToastNoIcon, Qt::Tool);
    // "Retry" has no callback, so clicking it must do nothing.
    several->setLinkEntries({{ToastError, "a", "Retry", {}}, {7, "b", "Undo", note("undo")}},
                            false);

    for (VeskToast *toast : {single, several}) {
        toast->show(nullptr, {});
        toast->grab();
        for (VLiteButton *link : toast->findChildren<VLiteButton *>())
            link->click();
    }
    // The two entries have the indexes 0 and 1, so 2 is out of range and must add no call.
    several->onExtLinkClicked(2);

    EXPECT_EQ(calls, QStringList({"open", "undo"}));
}

TEST(Bubble, OneBalloonPointsAtTheLatestPlaceUntilTheMouseIsElsewhere)
{
    const QPointer<VeskCustomToolTips> tips = VeskCustomToolTips::instance();
    tips->showText({100, 100}, "first", VDrawHelper::loadIcon("warning"));
    tips->showText({300, 200}, "second", {});
    auto *bubble = tips->findChild<VeskPopupBubbleWidget *>();
    // Drawing it once settles the layout, so that the height used below is final.
    bubble->grab();

    // The left edge is at the given x, and the height is centred on y: a balloon 40 high would
    // start at 180.
    EXPECT_EQ(bubble->pos(), QPoint(300, 200 - bubble->height() / 2));
    EXPECT_TRUE(bubble->isVisible());
    EXPECT_TRUE(test::waitFor([&] { return !bubble->isVisible(); }));
    VeskCustomToolTips::release();
    // The object is gone as soon as release() returns, without waiting for the event loop.
    EXPECT_TRUE(tips.isNull());
}
