#pragma once

#include <brulite/vlitebutton.h>

// A small button that is as large as its icon and its contents margins. Its theme class is the one
// named in its VDrawHelper::ObjectThemeClassName property, or "VIconButton" if the theme lacks
// that.
class VeskIconButton : public VLiteButton
{
    Q_OBJECT

public:
    explicit VeskIconButton(QWidget *parent = nullptr);

    // Whether the icon decides the height also when there is a text. It does by default.
    void setHeightFollowsIcon(bool follows);

    QSize sizeHint() const override;
    QString themeClassName() const override;

private:
    bool m_heightFollowsIcon = true;
};
