#pragma once

#include "../support/freezemeter.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QSet>

#include <cstdio>
#include <cstdlib>

// Watches a dialog from inside its process, in the same way whichever dialog it is. It prints
// "shown" once a view has painted with all the rows, watches a little longer for work that was put
// off, prints the longest freeze in seconds and the peak memory in megabytes, and ends the process.
class Probe final : public QObject
{
public:
    explicit Probe(int rowCount)
        : m_rowCount(rowCount)
    {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted) {
            const auto *view = qobject_cast<QAbstractItemView *>(watched->parent());
            if (view && watched == view->viewport()) {
                m_painted = isComplete(view);
                m_views.insert(view);
            }
        }
        return false;
    }

private:
    static constexpr int AftermathMs = 500;

    static double peakMegabytes()
    {
        QFile status("/proc/self/status");
        status.open(QIODevice::ReadOnly);
        const QString line = QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0);
        return line.toDouble() / 1024;
    }

    void onTurn()
    {
        if (m_painted && !m_sinceShown.isValid()) {
            std::puts("shown");
            std::fflush(stdout);
            m_sinceShown.start();
        } else if (m_painted && m_sinceShown.hasExpired(AftermathMs)) {
            std::printf("%f %f\n", m_meter.longestSeconds(), peakMegabytes());
            std::fflush(stdout);
            std::_Exit(0);
        } else if (!m_painted) {
            repaintCompleteViews();
        }
    }

    // Rows that arrive below the visible ones cause no painting.
    void repaintCompleteViews() const
    {
        for (const QAbstractItemView *view : m_views) {
            if (isComplete(view))
                view->viewport()->update();
        }
    }

    bool isComplete(const QAbstractItemView *view) const
    {
        return view->model() && view->model()->rowCount(view->rootIndex()) == m_rowCount;
    }

    const int m_rowCount;
    QSet<const QAbstractItemView *> m_views;
    bool m_painted = false;
    QElapsedTimer m_sinceShown;
    FreezeMeter m_meter{[this] { onTurn(); }};
};
