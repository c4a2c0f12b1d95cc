/*
 * Draws a divider through its own paintEvent, with the orientation given only at construction.
 */
#pragma once

#include <QWidget>

// A thin dividing line.
class VLiteSperatorWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VLiteSperatorWidget(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
