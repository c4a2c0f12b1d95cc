#include "support/recentfiles.h"
#include "support/testing.h"

#include <vyn/dirs.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace {

constexpr char StandardDialog[] = "[plugins]\nforceShowSysFileDialog=true\n";

QString pluginFile()
{
    return vyn::dirs::frameworks() + "/libveskpicker.so";
}

// A compiled catalogue of one text: a table of source hashes, and the messages it points to.
QByteArray catalogue(const QByteArray &source, const QString &translation)
{
    enum : quint8 { EndTag = 1, TranslationTag = 3, HashSection = 0x42, MessageSection = 0x69 };
    quint32 hash = 0;
    for (const char character : source) {
        hash = (hash << 4) + character;
        hash = (hash ^ ((hash & 0xf0000000) >> 24)) & 0x0fffffff;
    }

    QByteArray hashes;
    QDataStream(&hashes, QIODevice::WriteOnly) << hash << quint32(0);
    QByteArray messages;
    QDataStream(&messages, QIODevice::WriteOnly)
        << quint8(TranslationTag) << translation << quint8(EndTag);
    QByteArray file = QByteArray::fromHex("3cb86418caef9c95cd211cbf60a1bddd");
    QDataStream(&file, QIODevice::Append)
        << quint8(HashSection) << hashes << quint8(MessageSection) << messages;
    return file;
}

struct Outcome
{
    int status;
    QByteArray out;
    QByteArray errors;

    QVariantMap json() const { return QJsonDocument::fromJson(out).toVariant().toMap(); }
    QStringList files() const { return json()["files"].toStringList(); }
    QString output(const char *key) const { return json()["output"].toMap()[key].toString(); }
};

class Launcher : public testing::Test
{
protected:
    Launcher()
    {
        test::writeFile(profile + "/host.ini", StandardDialog);
        environment.insert("QT_PLUGIN_PATH", TEST_QT_PLUGINS);
        environment.insert("QT_QPA_GENERIC_PLUGINS", "typist");
    }

    // Without a text to type, the user cancels.
    Outcome launch(const QStringList &arguments, const QString &typed = {})
    {
        environment.insert("TYPIST_TEXT", typed);
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/veskhost", arguments);
        EXPECT_TRUE(process.waitForFinished(test::DefaultTimeoutMs));
        EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
        return {process.exitCode(), process.readAllStandardOutput(),
                process.readAllStandardError()};
    }

    void expectRefusal(const QStringList &arguments, const char *reason)
    {
        const Outcome outcome = launch(arguments);
        EXPECT_EQ(outcome.status, 2) << reason;
        EXPECT_EQ(outcome.out, QByteArray());
        EXPECT_EQ(outcome.errors.count('\n'), 1) << outcome.errors.constData();
        EXPECT_THAT(outcome.errors.constData(), testing::HasSubstr(reason));
    }

    const QString profile = test::homePath("profile");
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
};

} // namespace

TEST_F(Launcher, PrintsTheOpenedFileAndEndsItsEventLoop)
{
    const QString file = test::writeFile("Bücher \\ 1.txt");
    const Outcome outcome = launch({"open", "--profile", profile, "Title=a=b ü"}, file);
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.files(), QStringList{file});
    EXPECT_EQ(outcome.output("OpenFileNames"), file);
    EXPECT_TRUE(outcome.errors.contains("title: a=b ü\n"));
    EXPECT_TRUE(outcome.errors.contains("aboutToQuit\n"));
}

// Each change is applied to what the list holds when it is written: what another process wrote
// before is kept too.
TEST_F(Launcher, LaunchersThatRunAtOnceAllRecordTheirFile)
{
    QProcess processes[4];
    QStringList files = {"/earlier.txt"};
    test::writeFile(profile + "/recent.json",
                    QJsonDocument(QJsonArray{test::recentRecord(files.first())}).toJson());
    for (QProcess &process : processes) {
        files.append(test::writeFile(QString("%1.txt").arg(files.size())));
        environment.insert("TYPIST_TEXT", files.last());
        process.setProcessEnvironment(environment);
        process.start(QCoreApplication::applicationDirPath() + "/veskhost",
                      {"open", "--profile", profile});
    }
    for (QProcess &process : processes)
        EXPECT_TRUE(process.waitForFinished(test::DefaultTimeoutMs));
    EXPECT_THAT(test::storedRecentPaths(profile), testing::UnorderedElementsAreArray(files));
}

TEST_F(Launcher, NamesTheFileToSaveButWritesNothing)
{
    const QString folder = test::makeFolder("out");
    const Outcome outcome =
        launch({"save", "DefaultExt=odt", "--profile=" + profile}, folder + "/new");
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.files(), QStringList{folder + "/new.odt"});
    EXPECT_EQ(outcome.output("SaveFileName"), folder + "/new.odt");
    EXPECT_EQ(test::namesIn(folder), QStringList());
}

TEST_F(Launcher, ACancelledDialogGivesAnEmptyListEvenWithDamagedSettings)
{
    const QByteArray garbage("[\0\xff\n=\"\nx=@Variant(\\x7f\n", 22);
    test::writeFile(profile + "/settings/plugins.ini", garbage);
    test::writeFile(profile + "/host.ini", StandardDialog + garbage);
    const Outcome outcome = launch({"open", "--profile", profile});
    EXPECT_EQ(outcome.status, 1);
    EXPECT_EQ(outcome.out, R"({"files":[],"output":{}})"
                           "\n");
}

TEST_F(Launcher, OnlyANewDefaultProfileGetsTheSampleCloud)
{
    const QString cloud = test::homePath(".local/share/veskhost/cloud");
    EXPECT_EQ(launch({"open"}).status, 1);
    EXPECT_FALSE(test::namesIn(cloud + "/my").isEmpty());

    QDir(cloud).removeRecursively();
    launch({"open"});
    launch({"open", "--profile", profile});
    EXPECT_EQ(test::namesIn(cloud + "/my"), QStringList());
    EXPECT_EQ(test::namesIn(profile + "/cloud/my"), QStringList());
}

TEST_F(Launcher, RefusesBadUsageInOneLine)
{
    expectRefusal({}, "expected \"open\" or \"save\"");
    expectRefusal({"two\nlines"}, "two lines");
    expectRefusal({"open", "Title"}, "expected Key=Value");
    expectRefusal({"open", "=x"}, "expected Key=Value");
    expectRefusal({"open", "--style=x"}, "unknown option");
    expectRefusal({"open", "--profile"}, "needs a folder");
    expectRefusal({"open", "--profile", test::homePath("none")}, "does not exist");
    expectRefusal({"open", "--profile", test::writeFile("file")}, "cannot read the profile");
}

TEST_F(Launcher, RefusesAMissingPluginInOneLine)
{
    test::writeFile(profile + "/host.ini", "[dirs]\nframeworks=elsewhere\n");
    expectRefusal({"open", "--profile", profile}, "cannot load the plug-in");
}

TEST_F(Launcher, NeedsADisplayForADialogButNotForHelp)
{
    environment.insert("QT_QPA_PLATFORM", "xcb");
    environment.remove("DISPLAY");
    expectRefusal({"open", "--profile", profile}, "display");

    const Outcome help = launch({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.startsWith("Usage: veskhost open|save"));
}

TEST_F(Launcher, ThePluginFindsItsTranslationsBesideItself)
{
    test::writeFile(profile + "/lib/mui/de_DE/veskpicker.qm", catalogue("Save As", "Speichern"));
    ASSERT_TRUE(QFile::copy(pluginFile(), profile + "/lib/libveskpicker.so"));
    test::writeFile(profile + "/host.ini",
                    QByteArray(StandardDialog)
                        + "[dirs]\nframeworks=lib\n[product]\nlanguage=de_DE\n");
    EXPECT_TRUE(launch({"save", "--profile", profile}).errors.contains("title: Speichern\n"));
}

TEST(Plugin, ExportsItsFactoryAndNothingElse)
{
    QProcess symbols;
    symbols.start("nm", {"--dynamic", "--defined-only", "--format=just-symbols", pluginFile()});
    ASSERT_TRUE(symbols.waitForFinished());
    EXPECT_EQ(symbols.readAllStandardOutput(), "CreateEskInputBoxProxy\n");
}

namespace {

struct ImportCheck
{
    int status = -1;
    QString errors;
};

ImportCheck checkHostImports(const QStringList &arguments)
{
    QProcess check;
    check.start(HOST_IMPORTS_SCRIPT, QStringList{TEST_BUILD_DIR} + arguments);
    if (!check.waitForFinished(test::DefaultTimeoutMs)
        || check.exitStatus() != QProcess::NormalExit)
        return {};
    return {check.exitCode(), QString::fromLocal8Bit(check.readAllStandardError())};
}

} // namespace

// A host built to its interfaces resolves every call of the plug-in, arguments and all.
TEST(Plugin, ImportsFromTheHostOnlyWhatItsInterfacesDeclare)
{
    if (SHIPPED_BUILD) {
        const ImportCheck plugin = checkHostImports({});
        EXPECT_EQ(plugin.status, 0) << qPrintable(plugin.errors);
    }

    const ImportCheck older = checkHostImports({OLDER_SKIN_PLUGIN});
    EXPECT_EQ(older.status, 1);
    EXPECT_TRUE(older.errors.contains("imports from the host what its interfaces do not declare:"))
        << qPrintable(older.errors);
    EXPECT_TRUE(older.errors.contains("\n    VSkin::attachWidget(QWidget*, QString const&)\n"))
        << qPrintable(older.errors);
}
