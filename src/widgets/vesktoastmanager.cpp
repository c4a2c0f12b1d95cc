/*
 * Replaces the toast on screen by a new one and sets its timing and place. The free functions go
 * through the single manager, which is created on first use and again after a release. Its guarded
 * pointer turns null when a toast deletes itself, so the manager neither owns toasts nor has to
 * hear of their end.
 */
#include "vesktoastmanager.h"

#include <brulite/vlitestyle.h>

#include <QGuiApplication>
#include <QScreen>

#include <memory>

namespace {

constexpr int LongestFadeMs = 1000;
// Between a toast at the foot of its parent and the parent's edge, at 100 %, beside its shadow.
constexpr int FootMargin = 8;
// A toast stands centred, with a fifth of the room beside it above it.
constexpr int RoomAboveDivisor = 5;

std::unique_ptr<VeskToastManager> theManager;

// Splits the duration between fading in and staying; fading out comes on top. 2000 gives 1000 for
// all three phases, 3000 gives 1000, 2000 and 1000, and 600 gives 300 each.
void applyDuration(VeskToast *toast, int durationMs)
{
    const bool isLong = durationMs > LongestFadeMs;
    const int fadeMs = isLong ? LongestFadeMs : durationMs / 2;
    toast->setShowUpDuration(fadeMs);
    toast->setStayDuration(isLong ? durationMs - fadeMs : fadeMs);
    toast->setShowOffDuration(fadeMs);
}

void moveToCursorScreen(QWidget *toast)
{
    const QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    // If no screen holds the cursor, the last one serves. A toast of 320 by 80 on a 1920 by 1080
    // screen at the origin goes to (800, 200).
    const QRect area = (screen ? screen : QGuiApplication::screens().constLast())->geometry();
    toast->move(area.left() + (area.width() - toast->width()) / 2,
                area.top() + (area.height() - toast->height()) / RoomAboveDivisor);
}

} // namespace

VeskToastManager::VeskToastManager()
{
    qRegisterMetaType<ToastCallback>("std::function<void(VeskToast*)>");
}

VeskToastManager *VeskToastManager::instance()
{
    if (!theManager)
        theManager.reset(new VeskToastManager);
    return theManager.get();
}

void VeskToastManager::release()
{
    theManager.reset();
}

void VeskToastManager::showToast(int type, const QString &text, QWidget *parent, int durationMs,
                                 Qt::WindowFlags flags, const QPoint &anchorOffset,
                                 Qt::Alignment anchorAlignment)
{
    showToast(type, MarkedText{text, {}}, parent, durationMs, flags, anchorOffset, anchorAlignment);
}

void VeskToastManager::showToast(int type, const MarkedText &text, QWidget *parent, int durationMs,
                                 Qt::WindowFlags flags, const QPoint &anchorOffset,
                                 Qt::Alignment anchorAlignment)
{
    if (m_toast)
        m_toast->close();

    // Without a parent, the flags passed in give way to staying on top.
    m_toast = new VeskToast(parent, text, type, parent ? flags : Qt::WindowStaysOnTopHint);
    if (durationMs >= 0)
        applyDuration(m_toast, durationMs);
    if (!anchorOffset.isNull())
        m_toast->setAnchorOffset(anchorOffset);
    m_toast->setAnchorAlignment(anchorAlignment);
    m_toast->show(nullptr, Qt::AlignHCenter | Qt::AlignVCenter);
    // Comes after show(), so that this position has the last word.
    if (!parent)
        moveToCursorScreen(m_toast);
}

void showErrorToast(const MarkedText &text, QWidget *parent)
{
    VeskToastManager::instance()->showToast(ToastError, text, parent);
}

void showErrorToast(const QString &text, QWidget *parent)
{
    showErrorToast(MarkedText{text, {}}, parent);
}

void showErrorToastAtFoot(const MarkedText &text, QWidget *parent)
{
    // The negative offset lifts the toast from the bottom edge.
    VeskToastManager::instance()->showToast(
        ToastError, text, parent, VeskToastManager::DefaultDurationMs, Qt::Tool,
        VLiteStyle::dpiScaledPoint(0, -FootMargin), Qt::AlignHCenter | Qt::AlignBottom);
}
