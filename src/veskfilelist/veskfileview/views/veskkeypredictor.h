#pragma once

#include <QObject>

#include <chrono>

// Builds the prefix that the file list looks for while the user types: keys in quick succession
// lengthen it, a pause starts a new one.
class VeskKeyPredictor final : public QObject
{
    Q_OBJECT

public:
    using Clock = std::chrono::steady_clock;

    using QObject::QObject;

    // The prefix after this Qt::Key; empty after a key that no file name holds.
    QString predict(int key, Clock::time_point now = Clock::now());

private:
    Clock::time_point m_lastKeyTime;
    QString m_prefix;
};
