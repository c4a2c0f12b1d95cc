#pragma once

#include <QDialog>
#include <QMap>
#include <QMessageBox>

#include "plaintext.h"

class MarkedLabel;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;

// The dialog's message box: frameless, themed, and moved by dragging its body. exec() returns the
// clicked QMessageBox::StandardButton, or QMessageBox::NoButton after Escape or the close button.
// Title and content are plain text, so any file name shows as it is; a content that names a file
// is given as a MarkedText, so that its name's marks are drawn apart.
class VeskMessageDlg final : public QDialog
{
    Q_OBJECT

public:
    explicit VeskMessageDlg(QWidget *parent = nullptr);
    VeskMessageDlg(QMessageBox::Icon icon, const QString &title, const QString &content,
                   QWidget *parent = nullptr);

    // The default button is highlighted and has the focus. An empty text means the standard one.
    void addButton(QMessageBox::StandardButton button, bool isDefault = false);
    void addButton(QMessageBox::StandardButton button, const QString &text, bool isDefault);

    void setIcon(QMessageBox::Icon icon);
    void setTitle(const QString &title);
    void setContent(const QString &content);
    void setContent(const MarkedText &content);
    // Also breaks what has no space to break at, to fit the box as wide as it is now.
    void setWrappedContent(const QString &content);
    void setWrappedContent(const MarkedText &content);
    QFont contentFont() const;

    // The check box shows while it has a text.
    void setCheckBoxText(const QString &text);
    QCheckBox *checkBox() const { return m_checkBox; }

    QSize sizeHint() const override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private slots:
    void slotButtonClicked();
    void slotCloseClicked();

private:
    void initButtonTexts();
    void initUi(QMessageBox::Icon icon);
    void initFrame();
    QLayout *createTitleRow(QMessageBox::Icon icon);
    QLayout *createCloseColumn();

    QVBoxLayout *m_mainLayout;
    QHBoxLayout *m_buttonsRow;
    QLabel *m_iconLabel;
    QLabel *m_titleLabel;
    MarkedLabel *m_contentLabel;
    QCheckBox *m_checkBox;
    QMap<QMessageBox::StandardButton, QString> m_buttonTexts;
    QPoint m_dragOffset; // from the window's position to the cursor
    bool m_dragging = false;
};
