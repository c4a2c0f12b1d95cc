#pragma once

#include <QtGlobal>

class QWidget;

// Lends the host the module's icons and theme package for as long as a window lives.
class DialogResources final
{
public:
    explicit DialogResources(QWidget *window);
    ~DialogResources();

    Q_DISABLE_COPY_MOVE(DialogResources)
};
