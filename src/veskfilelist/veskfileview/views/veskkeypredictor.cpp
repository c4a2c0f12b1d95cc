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

    const QChar character(key);
    const bool repeatsAfterOthers = key == m_lastKey && m_prefix.count(character) < m_prefix.size();
    if (repeatsAfterOthers || now - m_lastKeyTime > LongestPause)
        m_prefix.clear();
    m_prefix += character;
    m_lastKey = key;
    m_lastKeyTime = now;
    return m_prefix;
}
