#pragma once

#include <QRect>

// Where the window stood when it was last closed. All dialogs share one record.
struct WindowGeometry
{
    QRect rect;
    int treeWidth = 0;
    bool maximized = false;

    // What the settings lack is taken from the defaults.
    static WindowGeometry load(const WindowGeometry &defaults);

    // A maximised window leaves the stored rectangle and tree width as they are.
    void save() const;
};

// The rectangle, cut to the area's size and moved into it.
QRect fittedInto(QRect rect, const QRect &area);
