// veskhost: the stand-in office program. It loads the plug-in, runs one dialog and prints the
// result.

#include "commandline.h"
#include "dialoghost.h"
#include "recentfiles.h"

#include <brulite/vcoreapplication.h>
#include <cloudservice/standin.h>
#include <vyn/dirs.h>
#include <vyn/profile.h>

#include <QDir>
#include <QFontDatabase>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLibrary>
#include <QScreen>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

enum ExitStatus {
    Success = 0,
    NothingChosen = 1,
    Failure = 2,
};

void printError(QByteArray reason)
{
    std::fprintf(stderr, "veskhost: %s\n", reason.replace('\n', ' ').constData());
}

QString defaultProfileFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/veskhost";
}

void openProfile(const QString &folder)
{
    if (!vyn::Profile::instance().open(folder))
        throw LaunchError(QString(R"(cannot read the profile "%1")").arg(folder));
}

void createProfile(const QString &folder)
{
    if (!QDir().mkpath(folder))
        throw LaunchError(QString(R"(cannot create the profile "%1")").arg(folder));
}

// Qt aborts when it cannot reach a display, after several lines about its platform plug-ins.
std::unique_ptr<VCoreApplication> createApplication(int &argc, char **argv)
{
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext &, const QString &) {
            if (type != QtFatalMsg)
                return;
            printError("cannot connect to a display");
            std::_Exit(Failure);
        });
    auto application = std::make_unique<VCoreApplication>(argc, argv);
    qInstallMessageHandler(previous);

    VCoreApplication::setApplicationName("veskhost");
    VCoreApplication::setQuitOnLastWindowClosed(false);
    return application;
}

// The plug-in is never unloaded: objects of its making live as long as the application does.
std::unique_ptr<VeskInputBoxBase> createInputBox()
{
    QLibrary plugin(vyn::dirs::frameworks() + "/libveskpicker.so");
    plugin.setLoadHints(QLibrary::PreventUnloadHint);
    const auto create =
        reinterpret_cast<VeskInputBoxBase *(*)()>(plugin.resolve("CreateEskInputBoxProxy"));
    if (!create)
        throw LaunchError("cannot load the plug-in: " + plugin.errorString());
    return std::unique_ptr<VeskInputBoxBase>(create());
}

void printResult(const QStringList &files, const DialogParams &output)
{
    QJsonObject keys;
    for (auto entry = output.cbegin(); entry != output.cend(); ++entry)
        keys.insert(entry.key(), entry.value());
    const QJsonObject result{{"files", QJsonArray::fromStringList(files)}, {"output", keys}};
    std::puts(QJsonDocument(result).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}

// The dialog runs inside the main event loop, as it would in an office program. The end of that
// loop emits aboutToQuit, on which the plug-in lets its background work finish.
int runDialog(bool isOpen, DialogParams input)
{
    // An office program has drawn windows of its own long before it shows a dialog, and so has
    // read its font configuration and made the font database that all of them share.
    QFontDatabase().families();

    DialogHost host;
    DialogParams output;
    const std::unique_ptr<VeskInputBoxBase> box = createInputBox();
    box->init(&host, nullptr, &input, &output, false);

    // Never shown: it stands for a maximised document window, over which the dialog is centred.
    QWidget documentWindow;
    documentWindow.setGeometry(QGuiApplication::primaryScreen()->availableGeometry());

    QStringList files;
    QTimer::singleShot(0, qApp, [&] {
        files = box->showModal(&documentWindow, isOpen, {});
        printResult(files, output);
        recordAcceptedFiles(files);
        VCoreApplication::quit();
    });
    VCoreApplication::exec();
    return files.isEmpty() ? NothingChosen : Success;
}

int launch(const CommandLine &command, char **argv)
{
    const bool usesDefault = command.profile.isEmpty();
    const QString folder = usesDefault ? defaultProfileFolder() : command.profile;
    const bool isNew = !QFileInfo::exists(folder);
    if (isNew && !usesDefault)
        throw LaunchError(QString(R"(the profile "%1" does not exist)").arg(folder));
    openProfile(folder);

    // Qt sees none of the arguments: they are all the launcher's.
    int argc = 1;
    const std::unique_ptr<VCoreApplication> application = createApplication(argc, argv);
    if (isNew) {
        createProfile(folder);
        cloudservice::seedSampleCloud();
    }
    return runDialog(command.isOpen, command.input);
}

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments.append(QFile::decodeName(argv[i]));

    try {
        const CommandLine command = parseCommandLine(arguments);
        if (!command.wantsHelp)
            return launch(command, argv);
        std::fputs(usageText(), stdout);
        return Success;
    } catch (const LaunchError &error) {
        printError(error.what());
        return Failure;
    }
}
