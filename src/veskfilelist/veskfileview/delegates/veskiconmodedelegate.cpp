#include "veskiconmodedelegate.h"

VeskIconModeDelegate::VeskIconModeDelegate(QObject *parent)
    : VeskTileModeDelegate(parent)
{}
