#pragma once

#include <memory>

// An answer of the system that is costly to get and rarely changes. Any thread may get or renew
// it; whoever holds the old answer keeps it. No lock is held while the system is
// asked, so a worker that hangs there stalls nobody else.
template <typename T>
class Remembered
{
public:
    explicit constexpr Remembered(T (*ask)())
        : m_ask(ask)
    {}

    std::shared_ptr<const T> get()
    {
        std::shared_ptr<const T> value = std::atomic_load(&m_value);
        return value ? value : renew();
    }

    // Null until the first answer.
    std::shared_ptr<const T> peek() const { return std::atomic_load(&m_value); }

    std::shared_ptr<const T> renew()
    {
        const auto value = std::make_shared<const T>(m_ask());
        std::atomic_store(&m_value, value);
        return value;
    }

private:
    T (*const m_ask)();
    std::shared_ptr<const T> m_value;
};
