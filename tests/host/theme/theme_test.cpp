#include "support/testing.h"

#include <brulite/vdrawhelper.h>
#include <brulite/vliteskin.h>
#include <brulite/vlitestyle.h>

using namespace VDrawHelper;

namespace {

QImage imageOf(const QIcon &icon, QIcon::Mode mode = QIcon::Normal)
{
    return icon.pixmap(16, mode).toImage();
}

bool isBlank(const QImage &image)
{
    QImage blank = image;
    blank.fill(Qt::transparent);
    return image == blank;
}

void addTheme(const QByteArray &data)
{
    test::writeFile("package/extra.ini", data);
    qApp->findChild<VSkin *>()->addSubPackage("extra", test::homePath("package"), {});
}

} // namespace

TEST(Theme, EveryIconOfTheDataFilesDrawsSomething)
{
    QStringList names;
    QDirIterator files(":/theme", QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        if (file.suffix() == "svg") {
            names << file.completeBaseName();
            continue;
        }
        QSettings data(file.filePath(), QSettings::IniFormat);
        data.beginGroup("icons");
        names << data.childKeys();
        data.endGroup();
        data.beginGroup("suffixes");
        for (const QString &suffix : data.childKeys())
            names << data.value(suffix).toString();
    }

    ASSERT_THAT(names, testing::Contains("esk_popdown"));
    for (const QString &name : names)
        EXPECT_FALSE(isBlank(imageOf(loadIcon(name)))) << qPrintable(name);
}

TEST(Theme, JoinedIconNamesAreTheModesOfOneSharedIcon)
{
    const QString names = "close;close_hover;close_click;search";
    const QIcon icon = loadIcon(names);

    EXPECT_EQ(icon.name(), names);
    EXPECT_EQ(icon.cacheKey(), loadIcon(names).cacheKey());
    EXPECT_EQ(imageOf(icon, QIcon::Active), imageOf(loadIcon("close_hover")));
    EXPECT_EQ(imageOf(icon, QIcon::Selected), imageOf(loadIcon("close_click")));
    EXPECT_EQ(imageOf(icon, QIcon::Disabled), imageOf(loadIcon("search")));
    EXPECT_NE(imageOf(icon, QIcon::Active), imageOf(icon));
    EXPECT_NE(imageOf(loadIcon("close"), QIcon::Disabled), imageOf(icon));
}

TEST(Theme, IconsOfOneFileShareOneRenderingOfEachTintAndSize)
{
    const QIcon alone = loadIcon("close");
    const QIcon joined = loadIcon("close;close_hover");
    const qint64 rendering = alone.pixmap(16).cacheKey();

    EXPECT_EQ(joined.pixmap(16).cacheKey(), rendering);
    EXPECT_NE(joined.pixmap(16, QIcon::Active).cacheKey(), rendering);
    EXPECT_NE(alone.pixmap(16, QIcon::Disabled).cacheKey(), rendering);
    EXPECT_NE(alone.pixmap(20).cacheKey(), rendering);

    const QIcon picture = loadIcon("file_generic");
    const QImage coloured = imageOf(picture);
    EXPECT_NE(imageOf(picture, QIcon::Disabled), coloured);
    EXPECT_EQ(imageOf(loadIcon("file_generic;close"), QIcon::Normal), coloured);
}

TEST(Theme, IconsAreRenderedAtTheDevicesResolution)
{
    const QIcon icon = loadIcon("search");
    const QImage large = icon.pixmap(32).toImage();
    QImage canvas(large.size(), large.format());
    canvas.fill(Qt::transparent);
    canvas.setDevicePixelRatio(2);

    QPainter painter(&canvas);
    icon.paint(&painter, 0, 0, 16, 16);
    painter.end();

    canvas.setDevicePixelRatio(1);
    EXPECT_EQ(canvas, large);
}

TEST(Theme, WhatIsMissingIsLoggedOnceUnlessOnlyProbed)
{
    EXPECT_TRUE(loadFileIconBySuffix("docx").isNull());
    EXPECT_FALSE(loadIcon(QFileInfo("name.unknown")).isNull());

    const test::ExpectedWarning warning("The theme has no .*nothing");
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(loadIcon("nothing").isNull());
        EXPECT_EQ(getColorFromTheme("VLiteButton", "nothing", Qt::red), QColor(Qt::red));
    }
    EXPECT_EQ(warning.count(), 2);
}

TEST(Theme, ClassesInheritAndOnlyFontsComeScaled)
{
    VLiteStyle::setScaleFactor(1.5);
    addTheme("[Base]\ntext=#102030\ntext-font=12, bold\ngap=4\nwash=accent\n"
             "[Derived]\ninherits=Base\ngap=6\nmargins=1, 2, 3, 4\nwash=none\n"
             "line=#000000, #ffffff\n");

    EXPECT_EQ(getColorFromTheme("Derived", Prop_Text), QColor("#102030"));
    EXPECT_FALSE(getColorFromTheme("Derived", "wash").isValid());
    EXPECT_EQ(getHintFromTheme("Derived", "gap"), 6);
    EXPECT_EQ(getHintFromTheme("Derived", "other", 7), 7);
    EXPECT_EQ(getMarginsFromTheme("Derived"), QMargins(1, 2, 3, 4));
    EXPECT_EQ(getGradientFromTheme("Derived", "line").stops().last().second, QColor(Qt::white));
    EXPECT_EQ(getFontFromTheme("Derived", Prop_Text).pixelSize(), 18);
    EXPECT_TRUE(getFontFromTheme("Derived", Prop_Text).bold());
}

TEST(Theme, BackgroundFollowsTheStateAndRoundsTheChosenCorners)
{
    addTheme("[Row]\nbackground=#000001\nbackground-hover=#000002\nbackground-selected=#000003\n");
    const std::pair<QStyle::State, int> cases[] = {
        {QStyle::State_Enabled, 1},
        {QStyle::State_Enabled | QStyle::State_MouseOver, 2},
        {QStyle::State_Enabled | QStyle::State_Sunken, 2},
        {QStyle::State_Enabled | QStyle::State_Selected | QStyle::State_MouseOver, 3},
        {QStyle::State_MouseOver, 1},
    };
    for (const auto &[state, blue] : cases) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        QStyleOption option;
        option.state = state;
        drawBackGround(&painter, image.rect(), "Row", &option, {TopRightCorner, 8});

        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, blue)) << int(state);
        EXPECT_EQ(image.pixel(19, 19), qRgb(0, 0, blue));
        EXPECT_EQ(image.pixelColor(19, 0), QColor(Qt::white));
    }
}

// What a caller gives a border takes the place of the theme's: its width, colour, inset and
// outline; and a background for a button under the mouse shows only there.
TEST(Theme, ABorderTakesWhatItsCallerGivesAndAHoverBackgroundOnlyShowsUnderTheMouse)
{
    addTheme("[Box]\nborder=#000001\nborderWidth=1\nbackground=#000002\n");
    const auto drawn = [](const std::function<void(QPainter &)> &draw) {
        QImage image(20, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        draw(painter);
        return image;
    };
    const QRect box(0, 0, 20, 20);

    const QImage themed = drawn([&](QPainter &p) { drawBorder(&p, box, "Box", nullptr, 0, 0); });
    EXPECT_EQ(themed.pixel(0, 10), qRgb(0, 0, 1));
    EXPECT_EQ(themed.pixelColor(1, 10), QColor(Qt::white));

    const QImage given = drawn([&](QPainter &p) {
        drawBorder(&p, box, "Box", nullptr, 0, 0, 3.0, Prop_Border, {}, 2, QColor(Qt::red));
    });
    EXPECT_EQ(given.pixelColor(1, 10), QColor(Qt::white)); // inside the inset
    EXPECT_EQ(given.pixelColor(4, 10), QColor(Qt::red));   // within the width
    EXPECT_EQ(given.pixelColor(6, 10), QColor(Qt::white));

    const QImage outlined = drawn([&](QPainter &p) {
        drawBorder(&p, box, "Box", nullptr, 0, 0, 2.0, Prop_Border, [](const QRect &rect) {
            QPainterPath line;
            line.moveTo(rect.left(), rect.center().y());
            line.lineTo(rect.right(), rect.center().y());
            return line;
        });
    });
    EXPECT_EQ(outlined.pixel(10, 9), qRgb(0, 0, 1));
    EXPECT_EQ(outlined.pixelColor(0, 0), QColor(Qt::white));

    VDrawBackGroundExArgs underTheMouse;
    underTheMouse.hoverOnly = true;
    for (const QStyle::State state : {QStyle::State_Enabled, QStyle::State_MouseOver}) {
        QStyleOption option;
        option.state = state;
        const QImage background =
            drawn([&](QPainter &p) { drawBackGround(&p, box, "Box", &option, underTheMouse); });
        EXPECT_EQ(background.pixel(10, 10) == qRgb(0, 0, 2), state == QStyle::State_MouseOver);
    }
}
