#pragma once

#include <QLineEdit>

// The dialog's search field. It keeps Return to itself, and Escape while it has a text, so that
// neither ends the dialog.
class VeskSearchLineEditWidget final : public QLineEdit
{
    Q_OBJECT

public:
    explicit VeskSearchLineEditWidget(QWidget *parent = nullptr);

signals:
    // The search icon was clicked while there is a text.
    void sigSearchFileName(const QString &text);
    void sigStopSearch();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void slotSearchActionTriggered();
    void slotSkinChanged();

private:
    bool takesKey(int key) const;

    QAction *const m_searchAction;
};
