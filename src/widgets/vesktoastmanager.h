#pragma once

#include "vesktoast.h"

#include <QObject>
#include <QPointer>

// Shows toasts, one at a time: a new one closes the one before.
class VeskToastManager final : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultDurationMs = 2000;

    // Never null.
    static VeskToastManager *instance();
    // Deletes the manager. A toast that is still on screen fades out by itself.
    static void release();

    // The type is a ToastType. The duration is that of fading in and staying; a negative one, like
    // a null offset, keeps the toast's own. Without a parent, the toast goes on the cursor's
    // screen.
    void showToast(int type, const MarkedText &text, QWidget *parent,
                   int durationMs = DefaultDurationMs, Qt::WindowFlags flags = Qt::Tool,
                   const QPoint &anchorOffset = {},
                   Qt::Alignment anchorAlignment = Qt::AlignHCenter | Qt::AlignTop);
    void showToast(int type, const QString &text, QWidget *parent,
                   int durationMs = DefaultDurationMs, Qt::WindowFlags flags = Qt::Tool,
                   const QPoint &anchorOffset = {},
                   Qt::Alignment anchorAlignment = Qt::AlignHCenter | Qt::AlignTop);

    // Null when none is showing.
    VeskToast *currentToast() const { return m_toast; }

private:
    VeskToastManager();

    QPointer<VeskToast> m_toast;
};

// The way to report a failure that needs no answer.
void showErrorToast(const MarkedText &text, QWidget *parent);
void showErrorToast(const QString &text, QWidget *parent);
// The same at the foot of the parent, clear of a box that is up, or about to come up, in the middle
// of the window.
void showErrorToastAtFoot(const MarkedText &text, QWidget *parent);
