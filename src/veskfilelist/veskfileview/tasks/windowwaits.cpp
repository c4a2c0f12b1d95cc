/*
 * Sets or clears one kind's bit and signals only a real change; holds are not counted, so one
 * release ends a kind.
 */
#include "windowwaits.h"

void WindowWaits::hold(Kind kind, bool waiting)
{
    const int kinds = waiting ? m_kinds | kind : m_kinds & ~kind;
    if (kinds == m_kinds)
        return;
    m_kinds = kinds;
    emit changed();
}
