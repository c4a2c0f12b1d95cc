// Qt's standard dialog, where a platform theme would offer its own native one in its place.

#include "desktop.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibraryInfo>

#include <sys/stat.h>

namespace {

// The platform theme that offers GTK's file dialog.
const char NativeTheme[] = "gtk3";

bool hasNativeTheme()
{
    return QFile::exists(QLibraryInfo::location(QLibraryInfo::PluginsPath)
                         + "/platformthemes/libqgtk3.so");
}

// A native dialog has gone by the time the pick is checked: a refusal there would leave the user
// nothing to answer and nothing to go on with.
TEST(StandardDialog, RefusesAFifoAndStaysWhereAThemeOffersANativeDialog)
{
    if (const QString program = Desktop::missingProgram(); !program.isEmpty())
        GTEST_SKIP() << "Needs " << qPrintable(program);
    if (!hasNativeTheme())
        GTEST_SKIP() << "Needs Qt's GTK platform theme";
    Desktop desktop;
    ASSERT_TRUE(desktop.start());
    const QString profile = test::makeFolder("profile");
    test::writeFile("profile/host.ini", "[plugins]\nforceShowSysFileDialog=true\n");
    const QString folder = test::makeFolder("work");
    ASSERT_EQ(mkfifo(QFile::encodeName(folder + "/pipe").constData(), 0600), 0);

    QProcessEnvironment environment = desktop.environment();
    environment.insert("QT_QPA_PLATFORMTHEME", NativeTheme);
    QProcess launcher;
    launcher.setProcessEnvironment(environment);
    launcher.start(QCoreApplication::applicationDirPath() + "/veskhost",
                   {"open", "--profile", profile, "InitialDir=" + folder});
    QString dialog;
    ASSERT_TRUE(test::waitFor([&] { return !(dialog = desktop.activeWindow()).isEmpty(); }));

    desktop.type("pipe");
    desktop.press("Return");
    EXPECT_TRUE(test::waitFor([&] {
        const QString active = desktop.activeWindow();
        return !active.isEmpty() && active != dialog;
    })) << "no box told why";
    desktop.press("Return");
    EXPECT_TRUE(test::waitFor([&] { return desktop.activeWindow() == dialog; }));
    EXPECT_EQ(launcher.state(), QProcess::Running);

    desktop.press("Escape");
    ASSERT_TRUE(launcher.waitForFinished());
    EXPECT_EQ(launcher.exitCode(), 1);
    EXPECT_EQ(QJsonDocument::fromJson(launcher.readAllStandardOutput())
                  .object()["files"]
                  .toArray()
                  .size(),
              0);
}

} // namespace
