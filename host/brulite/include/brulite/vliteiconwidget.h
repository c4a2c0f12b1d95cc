#pragma once

#include <QIcon>
#include <QWidget>

// Shows an icon, 16 design pixels square unless told otherwise, sharp at any pixel ratio.
class VLiteIconWidget : public QWidget
{
    Q_OBJECT

public:
    explicit VLiteIconWidget(QWidget *parent = nullptr);

    QIcon icon() const { return m_icon; }
    void setIcon(const QIcon &icon);
    void setIconSize(const QSize &size);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QIcon m_icon;
};
