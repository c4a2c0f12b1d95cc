#pragma once

#include <QObject>

// The host's measurement of its own start, during which it wants no background work begun.
class VThreadTiming final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    bool isThreadTimingFinished() const;
};
