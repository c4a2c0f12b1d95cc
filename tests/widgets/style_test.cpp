#include "support/testing.h"
#include "widgets/buttonvariants.h"
#include "widgets/veskcustompushbutton.h"
#include "widgets/veskmenu.h"
#include "widgets/veskrecentfilteritem.h"
#include "widgets/veskscrollbarstyle.h"
#include "widgets/veskstyle.h"

#include <brulite/vliteskin.h>
#include <brulite/vlitestyle.h>

namespace {

QStyleOptionSlider verticalBar(int maximum, int position)
{
    QStyleOptionSlider option;
    option.orientation = Qt::Vertical;
    option.rect = {0, 0, 6, 300};
    option.maximum = maximum;
    option.sliderPosition = position;
    option.subControls = QStyle::SC_All;
    return option;
}

QImage painted(const QSize &size, const std::function<void(QPainter *)> &paint)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paint(&painter);
    return image;
}

} // namespace

TEST(ScrollBarStyle, SliderShrinksWithTheContentDownToItsMinimum)
{
    const struct
    {
        int contentHeight, maximum, position;
        QRect slider;
    } cases[] = {
        {100, 0, 0, {0, 0, 6, 300}},         {100, 10, 0, {0, 0, 6, 200}},
        {900, 600, 600, {0, 234, 6, 66}},    {90'000, 1000, 500, {0, 135, 6, 30}},
        {100, 0x40000000, 0, {0, 0, 6, 30}},
    };
    const VeskScrollBarStyle style(nullptr, 6);
    QWidget bar;
    for (const auto &c : cases) {
        bar.setProperty("customContentSize", QSize(10, c.contentHeight));
        const QStyleOptionSlider option = verticalBar(c.maximum, c.position);
        EXPECT_EQ(
            style.subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, &bar),
            c.slider)
            << c.contentHeight;
    }
}

TEST(ScrollBarStyle, OnlyTheSharedStyleLeavesRoomForArrows)
{
    const QStyleOptionSlider option = verticalBar(10, 10);
    const auto part = [&](const QStyle &style, QStyle::SubControl control) {
        return style.subControlRect(QStyle::CC_ScrollBar, &option, control, nullptr);
    };
    EXPECT_EQ(part(*VeskStyle::sharedInstance(), QStyle::SC_ScrollBarAddLine), QRect(0, 294, 6, 6));
    EXPECT_EQ(part(*VeskStyle::sharedInstance(), QStyle::SC_ScrollBarSlider),
              QRect(0, 106, 6, 188));
    EXPECT_TRUE(part(VeskScrollBarStyle(nullptr, 6), QStyle::SC_ScrollBarAddLine).isNull());
}

TEST(ScrollBarStyle, ScalesItsThicknessAndPaintsADisabledBarAsItsOpaqueBackground)
{
    VLiteStyle::setScaleFactor(1.5);
    VeskScrollBarStyle style(nullptr, 4);
    style.setBackgroundColor(QColor(255, 0, 0, 100));
    QScrollBar bar;
    bar.setStyle(&style);
    bar.resize(bar.sizeHint().width(), 300);

    EXPECT_EQ(bar.width(), 6);
    EXPECT_NE(bar.grab().toImage().pixelColor(3, 50), QColor(Qt::red));
    bar.setEnabled(false);
    EXPECT_EQ(bar.grab().toImage().pixelColor(3, 50), QColor(Qt::red));
}

TEST(Style, HeaderSplitLineStaysAtTheSectionsEdgeWhenScaled)
{
    VLiteStyle::setScaleFactor(2);
    test::writeFile("package/header.ini", "[QHeaderView]\nsplitline=#ff0000\n");
    qApp->findChild<VSkin *>()->addSubPackage("header", test::homePath("package"), {});
    const QHeaderView header(Qt::Horizontal);
    QStyleOptionHeader option;
    option.rect = {20, 0, 50, 40};
    const auto section = [&] {
        return painted({200, 80}, [&](QPainter *painter) {
            VeskStyle::sharedInstance()->drawControl(QStyle::CE_HeaderSection, &option, painter,
                                                     &header);
        });
    };

    EXPECT_EQ(section().pixelColor(69, 12), QColor(Qt::red));
    EXPECT_EQ(section().pixelColor(69, 27), QColor(Qt::red));
    EXPECT_EQ(section().pixelColor(69, 11).alpha(), 0);
    option.position = QStyleOptionHeader::End;
    EXPECT_EQ(section().pixelColor(69, 12).alpha(), 0);
}

// A colour or an icon that the theme lacks is a warning, which fails the test.
TEST(Style, ThemeHasAllThatEveryStateNeeds)
{
    const VeskStyle *style = VeskStyle::sharedInstance();
    VeskCustomPushButton plain;
    VeskCustomPushButton highlighted;
    highlighted.setHighlight(true);
    const VeskTitleToolButton title;
    const VeskMenu menu;
    VeskRecentFilterItem item(nullptr, "PDF", RecentFilterPdf);

    const QStyle::State on = QStyle::State_Enabled;
    for (const QStyle::State state : {QStyle::State(), on, on | QStyle::State_MouseOver,
                                      on | QStyle::State_Sunken, on | QStyle::State_Selected}) {
        painted({100, 300}, [&](QPainter *painter) {
            QStyleOptionMenuItem option;
            option.state = state;
            option.rect = {0, 0, 80, 24};
            option.text = "open";
            for (const QWidget *button :
                 std::initializer_list<const QWidget *>{&plain, &highlighted, &title})
                style->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, painter, button);
            item.setChecked(state & QStyle::State_Selected);
            style->drawPrimitive(QStyle::PE_Widget, &option, painter, &item);
            style->drawControl(QStyle::CE_MenuItem, &option, painter, &menu);

            QStyleOptionSlider bar = verticalBar(10, 0);
            bar.state = state;
            for (const auto orientation : {Qt::Vertical, Qt::Horizontal}) {
                bar.orientation = orientation;
                style->drawComplexControl(QStyle::CC_ScrollBar, &bar, painter);
            }
        });
    }
}
