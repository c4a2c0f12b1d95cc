/*
 * Draws numbers and list elements from one seeded generator, so the same seed with the same
 * sequence of calls repeats the same choices.
 */
#pragma once

#include <QRandomGenerator>

#include <initializer_list>
#include <iterator>

namespace test {

// The one source of chance in a walk.
class Dice final
{
public:
    explicit Dice(quint32 seed)
        : m_generator(seed)
    {}

    // Gives 0 to limit - 1, so pick() needs a list that is not empty.
    int below(int limit) { return m_generator.bounded(limit); }
    bool oneIn(int count) { return below(count) == 0; }

    template <typename List>
    auto pick(const List &list)
    {
        return *std::next(std::begin(list), below(int(std::size(list))));
    }

    template <typename T>
    T pick(std::initializer_list<T> list)
    {
        // Naming the type selects the overload above; a plain pick(list) could choose this one
        // again.
        return pick<std::initializer_list<T>>(list);
    }

private:
    QRandomGenerator m_generator;
};

} // namespace test
