#pragma once

#include "vesktilemodedelegate.h"

// The tiles of the large and the extra-large icon mode; setViewModeParams() says which.
class VeskIconModeDelegate final : public VeskTileModeDelegate
{
    Q_OBJECT

public:
    explicit VeskIconModeDelegate(QObject *parent = nullptr);

protected:
    bool addsLineForColorMarks() const override { return false; }
};
