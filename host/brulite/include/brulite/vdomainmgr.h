#pragma once

#include <QObject>

// Knows which servers the product talks to.
class VDomainMgr final : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // The servers are a company's own.
    bool isIntranet() const;
};
