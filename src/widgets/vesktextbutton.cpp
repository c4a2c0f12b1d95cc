/*
 * Passes the parent on and fixes the theme support at Medium.
 */
#include "vesktextbutton.h"

VeskTextButton::VeskTextButton(QWidget *parent)
    : VLiteButton(parent, VLiteThemeSupports::Medium)
{}
