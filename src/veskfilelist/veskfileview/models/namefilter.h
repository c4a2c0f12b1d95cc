#pragma once

#include <QRegularExpression>
#include <QString>
#include <QVector>

// A list of wildcards such as "*.doc; report?.txt", compiled to be tried on many names. A name
// passes when it ends with a match of one of them, ignoring case.
class NameFilter
{
public:
    NameFilter() = default;
    explicit NameFilter(const QString &wildcards);

    // False for a text that holds separators but no pattern, or one that cannot be compiled.
    bool isValid() const { return m_valid; }
    // An empty filter passes every name.
    bool isEmpty() const { return m_endings.isEmpty() && !m_hasExpression; }
    bool matches(const QString &name) const;

    // The same filter as a regular expression; empty when it passes every name.
    static QString toRegExp(const QString &wildcards);

private:
    // Nearly every pattern is "*.suffix", which needs no expression.
    struct Ending
    {
        QChar last; // case-folded; rules out most names at once
        QString text;
    };

    QVector<Ending> m_endings;
    QRegularExpression m_expression;
    bool m_hasExpression = false;
    bool m_valid = true;
};
