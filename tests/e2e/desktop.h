#pragma once

#include "support/testing.h"

#include <QProcess>
#include <QRect>

// An X server of its own with a window manager, and a user at its keyboard and mouse.
class Desktop final
{
public:
    static constexpr QSize Size{1400, 900};

    // The program that this machine lacks; empty when it has all.
    static QString missingProgram();

    Desktop() = default;
    ~Desktop();
    Q_DISABLE_COPY_MOVE(Desktop)

    [[nodiscard]] bool start();

    // For a program that is to show there.
    QProcessEnvironment environment() const { return m_environment; }

    // Both are empty while no window is active.
    QString activeWindow() const;
    QRect geometry(const QString &window) const;

    void type(const QString &text) const;
    void press(const QString &keys) const; // as in "alt+s"
    void click(const QPoint &point, int times = 1) const;
    void drag(const QPoint &from, const QPoint &by) const;

private:
    QString xdotool(const QStringList &arguments) const;
    void moveTo(const QPoint &point) const;

    QProcessEnvironment m_environment = QProcessEnvironment::systemEnvironment();
    QProcess m_server;
    QProcess m_windowManager;
};
