#pragma once

#include <QSharedDataPointer>

// A copy-on-write value that costs one null pointer until it is first edited. Reading never
// allocates or detaches: that takes a call of edit(). T derives from QSharedData.
template <typename T>
class LazyShared
{
public:
    const T &operator*() const { return m_data ? *m_data : defaults(); }
    const T *operator->() const { return &**this; }

    // The reference is good until this object is copied or assigned to.
    T &edit()
    {
        if (!m_data)
            m_data = new T;
        return *m_data;
    }

private:
    static const T &defaults()
    {
        static const T value;
        return value;
    }

    QSharedDataPointer<T> m_data;
};
