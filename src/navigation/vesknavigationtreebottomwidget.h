#pragma once

#include <QWidget>

class VeskLiteButton;

// The strip below the locations of a save dialog, whose buttons jump to a remembered place.
class VeskNavigationTreeBottomWidget final : public QWidget
{
    Q_OBJECT

public:
    explicit VeskNavigationTreeBottomWidget(QWidget *parent = nullptr);

    // Shows or hides the whole strip with the button.
    void setOriginVisible(bool visible);

signals:
    void signalJumpToLastSavePosition();
    void signalJumpToOriginPosition();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    VeskLiteButton *createButton(const QString &text);

    VeskLiteButton *const m_lastSaveButton;
    VeskLiteButton *const m_originButton;
};
