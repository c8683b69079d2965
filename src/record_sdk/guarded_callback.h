#pragma once

#include <mutex>
#include <utility>

/// A callback that one thread calls while another replaces it. set() waits for a call in progress.
template <typename Function>
class guarded_callback
{
public:
    void set(Function function)
    {
        const std::lock_guard lock(m_mutex);
        m_function.swap(function);
    }

    template <typename... Args>
    void operator()(Args... args) const
    {
        const std::lock_guard lock(m_mutex);
        if (m_function)
            m_function(args...);
    }

private:
    mutable std::mutex m_mutex;
    Function m_function;
};
