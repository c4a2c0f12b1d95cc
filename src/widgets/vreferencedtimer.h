#pragma once

#include <QTimer>

// A timer that runs exactly while somebody holds a reference to it.
class VReferencedTimer final : public QTimer
{
    Q_OBJECT

public:
    using QTimer::QTimer;

public slots:
    void addReference();
    // A release too many is forgotten.
    void releaseReference();

private:
    int m_references = 0;
};
