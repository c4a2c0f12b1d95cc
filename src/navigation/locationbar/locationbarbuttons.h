#pragma once

#include "vesklocnavitem.h"
#include "widgets/plaintext.h"
#include "widgets/veskiconbutton.h"
#include "widgets/vesktextbutton.h"

// Back, forward, parent or refresh.
class VeskCleanHoverIconButton final : public VeskIconButton
{
    Q_OBJECT

public:
    explicit VeskCleanHoverIconButton(QWidget *parent);
};

// One level of the breadcrumb.
class VeskLocNavButton final : public VeskTextButton
{
    Q_OBJECT

public:
    explicit VeskLocNavButton(QWidget *parent);

    const VeskLocNavItem &navItem() const { return m_item; }
    void setNavItem(const VeskLocNavItem &item);
    // Shortens the name to that width, but never to nothing. The tool tip then has the whole name.
    void elideItemText(int width);

protected:
    void drawText(QPainter *painter, const VStyleOptionLiteButton *option,
                  const QRect &rect) const override;

private:
    VeskLocNavItem m_item;
    MarkedText m_shownName; // the text, before "&" is doubled
};

// The arrow after a level. It cannot be clicked.
class VeskLocConnectorButton final : public VeskIconButton
{
    Q_OBJECT

public:
    explicit VeskLocConnectorButton(QWidget *parent);
};

// Opens the menu of the levels that have no room.
class VeskLocToolButton final : public VeskIconButton
{
    Q_OBJECT

public:
    explicit VeskLocToolButton(QWidget *parent);
};

// The empty space after the last level.
class VeskLocSpaceButton final : public VeskIconButton
{
    Q_OBJECT

public:
    explicit VeskLocSpaceButton(QWidget *parent);
};
