/*
 * Drives the bars around the file list as a user would, with simulated clicks and keys, and
 * records the signals that come out. The filter bar keeps one filter checked and announces
 * choices, and its button passes on the view mode. The space reminder leaves all action to whoever
 * listens, and the search field decides which keys reach the dialog around it. Widgets that need
 * focus or open a popup are shown first.
 */
#include "support/testing.h"
#include "veskfilelist/veskfileview/bars/veskcloudspacetooltipwidget.h"
#include "veskfilelist/veskfileview/bars/veskrecentfiltertoolbar.h"
#include "veskfilelist/veskfileview/bars/veskswitchviewbutton.h"
#include "veskfilelist/veskfileview/searchfields/vesksearchlineeditwidget.h"
#include "widgets/veskrecentfilteritem.h"

#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QVBoxLayout>

namespace {

// The labels, the checked one with a star.
QString itemsOf(const VeskRecentFilterToolBar &bar)
{
    // Child widgets are found in the order they were added to the bar, so the text also shows the
    // order of the filters.
    QStringList labels;
    for (const VeskRecentFilterItem *item : bar.findChildren<VeskRecentFilterItem *>())
        labels.append(item->text() + (item->isChecked() ? "*" : ""));
    return labels.join(' ');
}

TEST(RecentFilterBar, KeepsExactlyOneFilterChecked)
{
    // With no list given, the bar offers its full set of six.
    EXPECT_EQ(itemsOf({RecentFilterPdf, {}}), "ALL TEV UB ROL PDF* OFD");

    // Documents is not among the offered filters, so the check falls back to ALL, which is there
    // without being listed. RecentFilterNone gets no item.
    VeskRecentFilterToolBar bar(RecentFilterDocuments,
                                {RecentFilterPdf, RecentFilterNone, RecentFilterOfd});
    EXPECT_EQ(itemsOf(bar), "ALL* PDF OFD");
    QVector<int> chosen;
    QObject::connect(&bar, &VeskRecentFilterToolBar::signalSelectFilter,
                     [&](int filter) { chosen.append(filter); });
    QTest::mouseClick(bar.findChildren<VeskRecentFilterItem *>().last(), Qt::LeftButton);
    // This filter is not on the bar, so OFD stays checked. Neither of the two signals names
    // Documents.
    bar.setCurrentFilter(RecentFilterDocuments);
    EXPECT_EQ(itemsOf(bar), "ALL PDF OFD*");
    EXPECT_EQ(chosen, (QVector<int>{RecentFilterOfd, RecentFilterOfd}));
}

TEST(RecentFilterBar, TheKeyboardReachesTheCheckedFilterAndArrowsChooseAnother)
{
    QWidget window;
    auto *before = new QWidget(&window);
    // Gives the Tab key a place to start from, just before the bar.
    before->setFocusPolicy(Qt::TabFocus);
    auto *bar = new VeskRecentFilterToolBar(RecentFilterSpreadsheets, {}, &window);
    window.setLayout(new QVBoxLayout);
    window.layout()->addWidget(before);
    window.layout()->addWidget(bar);
    window.show();
    // Focus and key events depend on an active window, so going on without one would make the
    // later failures misleading.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    QVector<int> chosen;
    QObject::connect(bar, &VeskRecentFilterToolBar::signalSelectFilter,
                     [&](int filter) { chosen.append(filter); });

    before->setFocus();
    // One Tab goes straight to the checked UB, not to ALL at the front.
    QTest::keyClick(before, Qt::Key_Tab);
    auto *focused = qobject_cast<VeskRecentFilterItem *>(QApplication::focusWidget());
    ASSERT_TRUE(focused);
    EXPECT_EQ(focused->text(), "UB");
    // Pictures of the same item with and without focus must differ, otherwise a keyboard user
    // cannot see where they are.
    const QImage shown = focused->grab().toImage();
    focused->clearFocus();
    EXPECT_NE(focused->grab().toImage(), shown) << "the focus shows";
    focused->setFocus(Qt::TabFocusReason);

    // From UB the keys lead to ROL, PDF, ROL, UB, TEV and ALL. The seventh has nowhere to go and
    // neither wraps round nor signals, hence six signals for seven keys. The focus moves along, so
    // the receiver is looked up anew for each key.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up, Qt::Key_Up,
                              Qt::Key_Up, Qt::Key_Up})
        QTest::keyClick(QApplication::focusWidget(), key);
    EXPECT_EQ(itemsOf(*bar), "ALL* TEV UB ROL PDF OFD");
    EXPECT_EQ(chosen,
              (QVector<int>{RecentFilterPresentations, RecentFilterPdf, RecentFilterPresentations,
                            RecentFilterSpreadsheets, RecentFilterDocuments, RecentFilterAll}));
    EXPECT_EQ(qobject_cast<VeskRecentFilterItem *>(QApplication::focusWidget())->text(), "ALL");

    // The mouse chooses while the keyboard stays where it was.
    QTest::mouseClick(bar->findChildren<VeskRecentFilterItem *>().at(4), Qt::LeftButton);
    // The step starts from the checked PDF and reaches OFD; from ALL, where the focus is, it would
    // have been TEV.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(itemsOf(*bar), "ALL TEV UB ROL PDF OFD*");
}

TEST(RecentFilterBar, PassesOnTheViewModeChosenFromItsButton)
{
    VeskRecentFilterToolBar bar(RecentFilterAll, {});
    bar.setViewMode(1);
    bar.show();
    QVector<int> chosen;
    QObject::connect(&bar, &VeskRecentFilterToolBar::sig_ViewModeChange,
                     [&](int mode) { chosen.append(mode); });

    auto *button = bar.findChild<VeskSwitchViewButton *>();
    // Entry 1 is the mode already set, and choosing it is still announced.
    for (const int entry : {1, 3}) {
        // The press alone opens the menu and must return while it is open, or the next line could
        // not find it. No release is ever sent, so the button has to come up by itself once the
        // menu closes.
        QTest::mousePress(button, Qt::LeftButton);
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        ASSERT_TRUE(menu);
        EXPECT_TRUE(menu->actions().at(1)->isChecked());
        menu->setActiveAction(menu->actions().at(entry));
        QTest::keyClick(menu, Qt::Key_Return);
        EXPECT_FALSE(button->isDown());
    }
    EXPECT_EQ(chosen, (QVector<int>{provider::CoverMode, provider::ExtraLargeIconsMode}));

    test::setOption("product/overseas", true);
    // The option is set before a new bar is built, which then has no view button at all.
    EXPECT_FALSE(VeskRecentFilterToolBar(RecentFilterAll, {}).findChild<VeskSwitchViewButton *>());
}

TEST(CloudSpaceReminder, ItsButtonsOnlySignal)
{
    VeskCloudSpaceToolTipWidget bar;
    bar.show();
    QSignalSpy manage(&bar, &VeskCloudSpaceToolTipWidget::sigManageSpaceBtnClicked);
    QSignalSpy close(&bar, &VeskCloudSpaceToolTipWidget::sigCloseBtnClicked);
    // Clicks each button once. One signal of each sort shows that no button fires both, and the
    // bar is still visible because closing it is left to the receiver.
    for (QAbstractButton *button : bar.findChildren<QAbstractButton *>())
        QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(manage.size(), 1);
    EXPECT_EQ(close.size(), 1);
    EXPECT_TRUE(bar.isVisible());
}

TEST(SearchField, KeepsReturnAndTheFirstEscapeFromTheDialog)
{
    QDialog dialog;
    VeskSearchLineEditWidget field(&dialog);
    dialog.show();
    QStringList events;
    QObject::connect(&field, &QLineEdit::returnPressed, [&] { events += "return"; });
    QObject::connect(&field, &VeskSearchLineEditWidget::sigStopSearch, [&] { events += "stop"; });
    QObject::connect(&field, &VeskSearchLineEditWidget::sigSearchFileName,
                     [&](const QString &text) { events += text; });

    // The search action does nothing while the field is empty, so events starts with "abc" from
    // the second trigger.
    field.actions().first()->trigger();
    field.setText("abc");
    field.actions().first()->trigger();
    QTest::keyClick(&field, Qt::Key_Return);
    // The last argument marks a repeat from a key held down, which must not count as a second
    // Return.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, {}, {}, true);
    QApplication::sendEvent(&field, &held);
    // With text in the field, Escape empties it and stops the search, and the dialog stays open.
    // The next Escape finds the field empty and is left to the dialog, which closes.
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_EQ(events, (QStringList{"abc", "return", "stop"}));
    EXPECT_EQ(field.text(), "");
    EXPECT_TRUE(dialog.isVisible());

    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
