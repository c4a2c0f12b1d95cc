/*
 * Runs smbd and a private session bus as child processes, with their files in the samba folder of
 * the home folder. Starting goes in a fixed order: folders and configuration, the user's password,
 * the server, and once its port answers, the bus, whose address goes into this process's
 * environment. The destructor takes the mounts away first and then ends both children.
 */
#include "sambaserver.h"

#include "testing.h"

#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>

namespace test {

namespace {

// %1 is the samba folder, %2 the port and %3 the user. With "Bad User", an unknown name is let in
// as a guest, while a wrong password for a known one is refused.
constexpr auto Configuration = R"([global]
server role = standalone server
interfaces = 127.0.0.1
bind interfaces only = yes
smb ports = %2
disable netbios = yes
load printers = no
map to guest = Bad User
guest account = %3
log file = %1/log
private dir = %1/state
lock directory = %1/state
state directory = %1/state
cache directory = %1/state
pid directory = %1/state
ncalrpc dir = %1/state/rpc

[public]
path = %1/public
guest ok = yes
read only = no

[private]
path = %1/private
valid users = %3
read only = no

[hidden$]
path = %1/public
)";

QString sambaProgram(const QString &name)
{
    // Searches just these two folders, not PATH.
    return QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"});
}

quint16 freePort()
{
    QTcpServer probe;
    // Without a port number the system picks a free one; the probe closes on return, so that the
    // server can bind it.
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

bool isListening(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    return socket.waitForConnected();
}

bool addUser(const QString &configurationFile)
{
    QProcess tool;
    tool.start(sambaProgram("smbpasswd"),
               {"-c", configurationFile, "-s", "-a", SambaServer::user()});
    // With -s the tool reads the password from its input, once to set it and once to confirm, each
    // on a line of its own.
    tool.write(QByteArray(SambaServer::Password).append('\n').repeated(2));
    tool.closeWriteChannel();
    return tool.waitForFinished() && tool.exitCode() == 0;
}

QString bridgeFolder()
{
    return qEnvironmentVariable("XDG_RUNTIME_DIR") + "/gvfs";
}

bool isBridgeMounted()
{
    QFile table("/proc/self/mountinfo");
    if (!table.open(QIODevice::ReadOnly))
        return false;
    // The spaces delimit the field, so that "/run/gvfs" does not match "/run/gvfs2".
    const QByteArray point = ' ' + QFile::encodeName(bridgeFolder()) + ' ';
    return table.readAll().contains(point);
}

} // namespace

void unmountBridge()
{
    // The lazy unmount (-z) detaches the folder even while something still uses it.
    QProcess::execute("fusermount3", {"-u", "-z", "-q", bridgeFolder()});
}

QString SambaServer::obstacle()
{
    if (sambaProgram("smbd").isEmpty())
        return "Samba is not installed";
    // The home folder's owner stands for the user that runs the tests; id 0 is root.
    if (QFileInfo(homePath()).ownerId() != 0)
        return "Only root can start a Samba server";
    if (!QFileInfo::exists("/dev/fuse"))
        return "This machine has no FUSE";
    return {};
}

SambaServer::~SambaServer()
{
    // The bridge must be gone before the sandbox that holds it is removed.
    unmountBridge();
    // End of input ends cat, and with it the bus session.
    m_bus.closeWriteChannel();
    m_bus.waitForFinished();
    m_server.terminate();
    m_server.waitForFinished();

    // The server starts a daemon of its own to list its shares, and leaves it running.
    const QString daemon = readFile("samba/state/samba-dcerpcd.pid").trimmed();
    if (!daemon.isEmpty())
        QProcess::execute("sh", {"-c", "kill $0", daemon});
}

bool SambaServer::start()
{
    return startServer() && startBus();
}

QString SambaServer::server() const
{
    return QString("127.0.0.1:%1").arg(m_port);
}

QString SambaServer::user()
{
    return QFileInfo(homePath()).owner();
}

bool SambaServer::removeBridge()
{
    // GVfs may mount the bridge late; unmounting too early would let it appear afterwards.
    if (!waitFor(isBridgeMounted))
        return false;
    unmountBridge();
    return true;
}

QString SambaServer::sharedFolder(const QString &share)
{
    return makeFolder("samba/" + share);
}

bool SambaServer::startServer()
{
    m_port = freePort();
    for (const char *folder : {"public", "private", "state"})
        sharedFolder(folder);
    const QString text =
        QString(Configuration).arg(homePath("samba"), QString::number(m_port), user());
    const QString file = writeFile("samba/smb.conf", text.toUtf8());
    // The user is added under the same configuration, which says where the password database lies.
    if (!addUser(file))
        return false;

    // In a session of its own, since the server signals its whole process group when it ends.
    m_server.setStandardInputFile(QProcess::nullDevice());
    m_server.start(sambaProgram("smbd"), {"--foreground", "--configfile", file});
    return waitFor([this] { return isListening(m_port); });
}

bool SambaServer::startBus()
{
    // The sandbox sets this to "local", which would keep GIO away from GVfs.
    qunsetenv("GIO_USE_VFS");
    m_bus.setStandardErrorFile(homePath("samba/bus.log"));
    // The shell prints the address as one line and then becomes cat, which waits on its input and
    // so keeps the bus alive.
    m_bus.start("dbus-run-session", {"--", "sh", "-c", "echo $DBUS_SESSION_BUS_ADDRESS; exec cat"});
    if (!m_bus.waitForReadyRead())
        return false;
    qputenv("DBUS_SESSION_BUS_ADDRESS", m_bus.readLine().trimmed());
    return true;
}

} // namespace test
