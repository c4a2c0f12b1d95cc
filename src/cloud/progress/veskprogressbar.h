#pragma once

#include <QProgressBar>

// A thin, rounded bar from 0 to 100 in the theme's colours.
class VeskProgressBar final : public QProgressBar
{
    Q_OBJECT

public:
    static constexpr int Complete = 100;

    explicit VeskProgressBar(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
