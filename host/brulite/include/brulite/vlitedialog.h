#pragma once

#include <QDialog>

class QVBoxLayout;
class VLiteLabel;

// A frameless, themed dialog with a title and a close button above its body.
class VLiteDialog : public QDialog
{
    Q_OBJECT

public:
    explicit VLiteDialog(QWidget *parent = nullptr);

    void setTitle(const QString &title);
    // Whether dragging the title area moves the dialog.
    void setTitleHitTest(bool enabled);

protected slots:
    // Rejects the dialog.
    virtual void onCloseButtonClicked();

protected:
    QVBoxLayout *bodyLayout() const { return m_bodyLayout; }

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    VLiteLabel *m_titleLabel;
    QVBoxLayout *m_bodyLayout;
    bool m_titleHitTest = false;
    bool m_dragging = false;
    QPoint m_dragOffset;
};
