/*
 * Turns Qt warnings and critical messages into gtest failures while the switch is on, unless a
 * live ExpectedWarning matches them. Each ExpectedWarning adds itself to a shared list when built
 * and leaves it when destroyed. A mutex guards that list, since messages may come from several
 * threads.
 */
#include "warnings.h"

#include <QMutex>
#include <QVector>

#include <gtest/gtest.h>

namespace test {

namespace {

QMutex expectationsLock;
QVector<ExpectedWarning *> expectations;
QtMessageHandler defaultHandler = nullptr;
std::atomic_bool failsOnWarnings = false;

bool isExpected(const QString &message)
{
    // The offscreen platform complains of every window feature that it lacks.
    if (message.startsWith("This plugin does not support"))
        return true;

    const QMutexLocker locker(&expectationsLock);
    // The search stops at the first match, so when two patterns cover a message only the one
    // registered earlier counts it.
    return std::any_of(expectations.cbegin(), expectations.cend(),
                       [&](ExpectedWarning *expected) { return expected->take(message); });
}

void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type != QtWarningMsg && type != QtCriticalMsg) || !failsOnWarnings)
        defaultHandler(type, context, message);
    else if (!isExpected(message))
        ADD_FAILURE() << "Unexpected warning: " << message.toStdString();
}

} // namespace

void failOnWarnings()
{
    failsOnWarnings = true;
    defaultHandler = qInstallMessageHandler(handleMessage);
}

void stopFailingOnWarnings()
{
    // The handler stays installed and from here on passes messages to the previous one.
    failsOnWarnings = false;
}

ExpectedWarning::ExpectedWarning(const QString &pattern)
    : m_pattern(pattern)
{
    const QMutexLocker locker(&expectationsLock);
    expectations.append(this);
}

ExpectedWarning::~ExpectedWarning()
{
    const QMutexLocker locker(&expectationsLock);
    expectations.removeOne(this);
}

bool ExpectedWarning::take(const QString &message)
{
    const bool matches = m_pattern.match(message).hasMatch();
    m_count += matches;
    return matches;
}

} // namespace test
