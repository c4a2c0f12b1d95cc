#pragma once

#include "vesktilemodedelegate.h"

// The small tiles of the cover mode. It brings its own view-mode parameters.
class VeskCoverModeDelegate final : public VeskTileModeDelegate
{
    Q_OBJECT

public:
    explicit VeskCoverModeDelegate(QObject *parent = nullptr);

    ItemRects calcItemRects(const QRect &rect, const QModelIndex &index) const override;

protected:
    bool addsLineForColorMarks() const override { return true; }
};
