/*
 * Starts on the first reference and stops when the count falls to zero.
 */
#include "vreferencedtimer.h"

void VReferencedTimer::addReference()
{
    ++m_references;
    if (!isActive())
        start();
}

void VReferencedTimer::releaseReference()
{
    m_references = qMax(0, m_references - 1);
    if (m_references == 0)
        stop();
}
