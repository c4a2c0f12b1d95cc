#pragma once

class QWidget;

// Lends the host the module's icons and theme package for as long as a window lives.
class DialogResources final
{
public:
    explicit DialogResources(QWidget *window);
    ~DialogResources();

    DialogResources(const DialogResources &) = delete;
    DialogResources &operator=(const DialogResources &) = delete;
};
