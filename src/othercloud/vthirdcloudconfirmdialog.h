#pragma once

#include <QDialog>

#include <optional>

class QBoxLayout;
class QPushButton;

// Asks whether an upload may overwrite its namesake; accepted means yes. It is frameless and is
// moved by its top strip.
class VThirdCloudConfirmDialog final : public QDialog
{
    Q_OBJECT

public:
    explicit VThirdCloudConfirmDialog(QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void initUi();
    QBoxLayout *createTitleRow();
    QWidget *createButtons();

    QPushButton *m_noButton = nullptr;
    std::optional<QPoint> m_lastDragPos;
};
