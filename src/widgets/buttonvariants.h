#pragma once

// Kinds of buttons that the module offers its users; the dialog itself builds none of them. Most
// differ from their base only in name.

#include "veskiconbutton.h"
#include "vesktextbutton.h"

// A title-bar button that stays selected until told otherwise.
class VeskTitleToolButton : public VLiteButton
{
    Q_OBJECT

public:
    using VLiteButton::VLiteButton;

    bool isSelected() const { return m_selected; }
    void setSelected(bool selected);

public slots:
    void slotCancelSelect();

private:
    bool m_selected = false;
};

// A check box without a text.
class VeskCheckBoxButton : public VeskIconButton
{
    Q_OBJECT

public:
    explicit VeskCheckBoxButton(QWidget *parent = nullptr);

protected slots:
    void onChecked(bool checked);
};

// An icon button that reports the pointer's coming and going.
class VTransferIconButton : public VeskIconButton
{
    Q_OBJECT

public:
    using VeskIconButton::VeskIconButton;

signals:
    void sigBtnEnter();
    void sigBtnLeave();

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};

class VeskCustomFlatButton : public QAbstractButton
{
    Q_OBJECT

public:
    using QAbstractButton::QAbstractButton;
};

class VeskFlatIconButton : public VeskIconButton
{
    Q_OBJECT

public:
    using VeskIconButton::VeskIconButton;
};

class VeskCleanBackgroundIconButton : public VeskIconButton
{
    Q_OBJECT

public:
    using VeskIconButton::VeskIconButton;
};

class VeskIconTextButton : public VeskIconButton
{
    Q_OBJECT

public:
    using VeskIconButton::VeskIconButton;
};

class VeskCleanBackgroundIconTextButton : public VeskIconTextButton
{
    Q_OBJECT

public:
    using VeskIconTextButton::VeskIconTextButton;
};

class VeskStaticTextButton : public VeskTextButton
{
    Q_OBJECT

public:
    using VeskTextButton::VeskTextButton;
};

class VeskStaticSecTextButton : public VeskStaticTextButton
{
    Q_OBJECT

public:
    using VeskStaticTextButton::VeskStaticTextButton;
};

class VeskEmptySendFileButton : public VeskTextButton
{
    Q_OBJECT

public:
    using VeskTextButton::VeskTextButton;
};
