/*
 * Splits a wildcard text at its semicolons and sorts the patterns by cost: plain endings are
 * compared as text, and the rest are joined into one regular expression. A name passes when either
 * part matches. The pattern "*.*" anywhere in the list makes the whole filter pass every name,
 * even one without a dot.
 */
#include "namefilter.h"

#include <QStringList>

#include <algorithm>

namespace {

const QString AnyFile = QStringLiteral("*.*");
const QString AnyBaseName = QStringLiteral("*.");

QStringList patternsOf(const QString &wildcards)
{
    QStringList patterns;
    for (const QString &part : wildcards.split(';')) {
        if (const QString pattern = part.trimmed(); !pattern.isEmpty())
            patterns.append(pattern);
    }
    return patterns;
}

bool isPlainEnding(const QString &pattern)
{
    // The part after the star is taken literally and may hold more dots, so "*.tar.gz" counts as a
    // plain ending.
    return pattern.startsWith(AnyBaseName) && pattern.count('*') == 1 && !pattern.contains('?');
}

// An expression is searched for anywhere in the name, so a leading "*" before a dot is implied.
QString expressionOf(const QString &pattern)
{
    static const QString special = QStringLiteral("\\^$|+()[]{}");

    QString expression;
    // For example, "report?.txt" becomes "report.[.]txt$", which also finds "myreport1.txt".
    for (const QChar character : pattern.midRef(pattern.startsWith(AnyBaseName) ? 1 : 0)) {
        if (character == '*')
            expression += QLatin1String(".*");
        else if (character == '?')
            expression += '.';
        else if (character == '.')
            expression += QLatin1String("[.]");
        else if (special.contains(character))
            expression.append('\\').append(character);
        else
            expression += character;
    }
    return expression + '$';
}

} // namespace

NameFilter::NameFilter(const QString &wildcards)
{
    const QStringList patterns = patternsOf(wildcards);
    // An empty or blank text holds no separator and gives a valid, empty filter, while ";" alone
    // is malformed.
    m_valid = !patterns.isEmpty() || !wildcards.contains(';');
    // With neither endings nor an expression set, matches() lets every name pass.
    if (patterns.contains(AnyFile))
        return;

    QStringList others;
    for (const QString &pattern : patterns) {
        // One half of a surrogate pair cannot be case-folded by itself, so such a pattern is left
        // to the expression.
        if (isPlainEnding(pattern) && !pattern.back().isSurrogate())
            m_endings.append({pattern.back().toCaseFolded(), pattern.mid(1)});
        else
            others.append(pattern);
    }
    if (others.isEmpty())
        return;

    // Without the dot option, "*" and "?" would not match a line break in a name.
    m_expression = QRegularExpression(toRegExp(others.join(';')),
                                      QRegularExpression::CaseInsensitiveOption
                                          | QRegularExpression::DotMatchesEverythingOption);
    m_hasExpression = true;
    m_valid = m_expression.isValid();
}

bool NameFilter::matches(const QString &name) const
{
    if (isEmpty())
        return true;

    const QChar last = name.isEmpty() ? QChar() : name.back().toCaseFolded();
    const auto isEndOfName = [&](const Ending &ending) {
        return ending.last == last && name.endsWith(ending.text, Qt::CaseInsensitive);
    };
    return std::any_of(m_endings.cbegin(), m_endings.cend(), isEndOfName)
           || (m_hasExpression && m_expression.match(name).hasMatch());
}

QString NameFilter::toRegExp(const QString &wildcards)
{
    QStringList patterns = patternsOf(wildcards);
    if (patterns.contains(AnyFile))
        return {};
    std::transform(patterns.begin(), patterns.end(), patterns.begin(), expressionOf);
    // Each expression ends in its own "$", so the alternatives need no brackets around them.
    return patterns.join('|');
}
