/*
 * Runs a private X server and window manager as child processes and plays the user through
 * xdotool. start() has to succeed first, as it puts the server's display into the environment that
 * xdotool and the tested programs are given. Each query or action is an xdotool process of its
 * own, and the call returns when that process has ended. What the action causes in a window may
 * come later, so callers have to poll for it.
 */
#include "desktop.h"

#include <QRegularExpression>
#include <QStandardPaths>

QString Desktop::missingProgram()
{
    for (const char *program : {"Xvfb", "openbox", "xdotool"}) {
        if (QStandardPaths::findExecutable(program).isEmpty())
            return program;
    }
    return {};
}

Desktop::~Desktop()
{
    // The window manager goes first, while its server is still there. For a process that was not
    // started, waitForFinished() gives false and kill() does nothing.
    for (QProcess *process : {&m_windowManager, &m_server}) {
        process->terminate();
        if (!process->waitForFinished()) {
            process->kill();
            process->waitForFinished();
        }
    }
}

bool Desktop::start()
{
    // The server finds a free display, and names it when it is ready.
    const QString screen = QString("%1x%2x24").arg(Size.width()).arg(Size.height());
    // With "-displayfd 1" the server writes its display number to standard output, so a complete
    // line means it is ready. "-noreset" keeps it from starting afresh whenever its last client
    // leaves, as a lone xdotool call may be.
    m_server.start("Xvfb", {"-displayfd", "1", "-screen", "0", screen, "-dpi", "96", "-noreset",
                            "-nolisten", "tcp"});
    if (!test::waitFor([this] { return m_server.canReadLine(); }))
        return false;
    // "99\n" becomes ":99".
    m_environment.insert("DISPLAY", ':' + m_server.readLine().trimmed());
    m_environment.insert("QT_QPA_PLATFORM", "xcb");
    m_environment.remove("WAYLAND_DISPLAY");
    // The dialog draws nothing with OpenGL, and the software driver's GLX set-up keeps memory
    // that the leak checker would report against the launcher.
    m_environment.insert("QT_XCB_GL_INTEGRATION", "none");

    const QString ready = test::homePath("window-manager-ready");
    m_windowManager.setProcessEnvironment(m_environment);
    // Openbox runs the startup command once it is up, so the touched file tells that windows will
    // be managed.
    m_windowManager.start("openbox", {"--sm-disable", "--startup", "touch " + ready});
    return test::waitFor([&] { return QFile::exists(ready); });
}

QString Desktop::xdotool(const QStringList &arguments) const
{
    QProcess process;
    process.setProcessEnvironment(m_environment);
    process.start("xdotool", arguments);
    // Just a call that does not end in time fails the test. The exit code is not looked at, so a
    // query that finds nothing gives an empty text.
    EXPECT_TRUE(process.waitForFinished(test::DefaultTimeoutMs));
    return process.readAllStandardOutput().trimmed();
}

QString Desktop::activeWindow() const
{
    // The window manager may name a window active before the keyboard focus has reached it, and
    // keys typed then would be lost. Both answers must agree.
    const QString window = xdotool({"getactivewindow"});
    return window == xdotool({"getwindowfocus", "-f"}) ? window : QString();
}

QRect Desktop::geometry(const QString &window) const
{
    // Matches "X=220", "Y=150", "WIDTH=960" and "HEIGHT=600" on lines that follow each other; \s
    // takes the line break. Without a match each number is 0.
    static const QRegularExpression fields(R"(X=(-?\d+)\sY=(-?\d+)\sWIDTH=(\d+)\sHEIGHT=(\d+))");
    const QRegularExpressionMatch match =
        fields.match(xdotool({"getwindowgeometry", "--shell", window}));
    const auto number = [&](int field) { return match.captured(field).toInt(); };
    return {number(1), number(2), number(3), number(4)};
}

void Desktop::type(const QString &text) const
{
    // The "--" lets a text begin with a dash without being taken for an option.
    xdotool({"type", "--", text});
}

void Desktop::press(const QString &keys) const
{
    xdotool({"key", keys});
}

void Desktop::moveTo(const QPoint &point) const
{
    xdotool({"mousemove", QString::number(point.x()), QString::number(point.y())});
}

void Desktop::click(const QPoint &point, int times) const
{
    moveTo(point);
    xdotool({"click", "--repeat", QString::number(times), "--delay", "10", "1"});
}

void Desktop::drag(const QPoint &from, const QPoint &by) const
{
    moveTo(from);
    xdotool({"mousedown", "1"});
    moveTo(from + by);
    xdotool({"mouseup", "1"});
}
