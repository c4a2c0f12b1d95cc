#pragma once

#include <QComboBox>

// The dialog's themed combo box. Typed text stays exactly as typed: an item that differs from it
// only in case names another file, and never replaces it.
class VeskComboBox : public QComboBox
{
    Q_OBJECT

public:
    explicit VeskComboBox(QWidget *parent = nullptr);

    bool isArrowHidden() const { return m_arrowHidden; }
    void setArrowHidden(bool hidden);

signals:
    // Also while a completer's list is open, when the key does not go on to the parent widget.
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private slots:
    void slot_skinChanged();

private:
    // Inserts the path of the first file on the clipboard; false when it holds no local file.
    bool pasteUrlAsLocalPath();

    bool m_arrowHidden = false;
};
