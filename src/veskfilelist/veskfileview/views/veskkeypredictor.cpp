#include "veskkeypredictor.h"

namespace {

constexpr std::chrono::milliseconds LongestPause(800);

bool canBeInPrefix(int key)
{
    return key >= Qt::Key_Exclam && key <= Qt::Key_AsciiTilde
           && !QLatin1String("\\/:*\"<>|").contains(QChar(key));
}

} // namespace

QString VeskKeyPredictor::predict(int key, Clock::time_point now)
{
    if (!canBeInPrefix(key)) {
        m_prefix.clear();
        return {};
    }

    // A letter that comes twice is part of the name, as in "apple"; only the list takes the same
    // letter over and over for a jump to the next name that begins with it.
    if (now - m_lastKeyTime > LongestPause)
        m_prefix.clear();
    m_prefix += QChar(key);
    m_lastKeyTime = now;
    return m_prefix;
}
