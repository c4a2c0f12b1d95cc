#pragma once

#include "vlitedialog.h"

class VLiteButton;

// A dialog with an icon and a text, room for the caller's own widgets, and up to two buttons.
class VLiteContentDlg : public VLiteDialog
{
    Q_OBJECT

public:
    enum IconType { NoIcon = 0, InformationIcon, WarningIcon, ErrorIcon };
    enum ButtonType { NoButton = -1, LeftButton = 1, RightButton = 2 };

    explicit VLiteContentDlg(QWidget *parent = nullptr, IconType iconType = NoIcon);

    void setContentText(const QString &text);
    // Adds a widget below the text; index -1 appends it to those already there.
    void setCustomContentWidget(QWidget *widget, int index = -1, Qt::Alignment alignment = {});

    // Null for NoButton.
    VLiteButton *button(ButtonType type) const;
    void setOnlyButton(ButtonType type, const QString &text);
    void setButtonEnable(ButtonType type, bool enabled);

    void setVisible(bool visible) override;

protected slots:
    // Accepts the dialog.
    virtual void onLeftButtonClicked();
    // Rejects the dialog.
    virtual void onRightButtonClicked();

protected:
    // The row of the icon and the text.
    QWidget *contentArea() const { return m_contentArea; }
    // Fills the content area, just before the dialog is first shown.
    virtual void initContentArea();

private:
    const IconType m_iconType;
    QWidget *m_contentArea;
    VLiteLabel *m_textLabel;
    QVBoxLayout *m_customLayout;
    VLiteButton *m_leftButton;
    VLiteButton *m_rightButton;
    bool m_contentAreaReady = false;
};
