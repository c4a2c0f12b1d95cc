/*
 * Points the process's home, XDG folders, bus and platform settings into a fresh temporary folder,
 * opens a profile there and then creates the application. The environment comes first because Qt
 * reads it when the application starts. The end runs the other way: pending writes and deletions
 * are finished while the application still exists, then it goes, and last the folder.
 */
#include "sandbox.h"

#include "threadsanitizer.h"

#include "common/backgroundwriter.h"

#include <brulite/vcoreapplication.h>
#include <vyn/profile.h>

#include <QDir>

namespace test {

namespace {

void isolateEnvironment(const QDir &root)
{
    const std::pair<const char *, const char *> folders[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "home/.config"},
        {"XDG_DATA_HOME", "home/.local/share"},
        {"XDG_CACHE_HOME", "home/.cache"},
        {"XDG_RUNTIME_DIR", "run"},
    };
    for (const auto &[variable, folder] : folders) {
        root.mkpath(folder);
        // A runtime folder must be open to its owner alone, or Qt complains.
        QFile::setPermissions(root.filePath(folder),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(variable, QFile::encodeName(root.filePath(folder)));
    }

    // The desktop, theme and language of the machine must not influence results.
    for (const char *variable : {"XDG_CURRENT_DESKTOP", "QT_QPA_PLATFORMTHEME", "LANGUAGE"})
        qunsetenv(variable);
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
    qputenv("GIO_USE_VFS", "local");
    qputenv("LC_ALL", "C.UTF-8");
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("VESK_TEST_PLATFORM", "offscreen").toUtf8());
}

// Tests lock folders to provoke failures; they must be open again before they can be removed.
void unlockFolders(const QString &path)
{
    // Done before listing, since the subfolders of an unreadable folder would not be found. Links
    // are left out, so nothing outside the tree changes.
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QFileInfoList folders = QDir(path).entryInfoList(
        QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Unsorted);
    for (const QFileInfo &folder : folders)
        unlockFolders(folder.filePath());
}

} // namespace

Sandbox::Sandbox(int &argc, char **argv)
    : m_root(QDir::temp().filePath("veskpicker-XXXXXX"))
{
    if (!m_root.isValid())
        qFatal("Cannot create a sandbox: %s", qPrintable(m_root.errorString()));

    // Resolves links in the temporary path, so that it equals paths that the tested code has
    // resolved.
    const QDir root(QDir(m_root.path()).canonicalPath());
    isolateEnvironment(root);
    root.mkdir("profile");
    vyn::Profile::instance().open(root.filePath("profile"));
    m_application = std::make_unique<VCoreApplication>(argc, argv);
    describeQtToThreadSanitizer(m_application.get());
}

// What the module has still to write goes first, as when a host quits.
Sandbox::~Sandbox()
{
    BackgroundWriter::waitUntilWritten();
    // Without a running event loop, objects given to deleteLater() are freed only when these
    // events are sent.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    m_application.reset();
    unlockFolders(m_root.path());
}

} // namespace test
