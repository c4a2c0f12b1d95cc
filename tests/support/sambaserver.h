#pragma once

#include <QProcess>

namespace test {

// A real Samba server on the loopback address, and a session bus of its own on which GVfs mounts
// the shares. Start it before the process first uses GIO; child processes inherit the bus.
// The share "public" admits guests; "private" wants user() and Password.
class SambaServer final
{
public:
    static constexpr const char *Password = "open sesame";

    // Why the server cannot run on this machine; empty when it can.
    static QString obstacle();

    SambaServer() = default;
    ~SambaServer();
    Q_DISABLE_COPY_MOVE(SambaServer)

    [[nodiscard]] bool start();

    QString server() const; // with the port, as it follows the two backslashes
    static QString user();
    static QString sharedFolder(const QString &share);

    // Takes away the FUSE bridge, through which programs open the files of GVfs's mounts, once it
    // is there; GVfs itself still mounts shares. False when the bridge never came.
    [[nodiscard]] static bool removeBridge();

private:
    bool startServer();
    bool startBus();

    quint16 m_port = 0;
    QProcess m_server;
    QProcess m_bus;
};

} // namespace test
