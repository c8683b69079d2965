#pragma once

#include <memory>
#include <type_traits>

namespace deskmedia {

/// Calls a C library's release function, whether it takes the pointer or the pointer's address.
template <auto Release>
struct Releaser {
    template <typename T>
    void operator()(T* object) const
    {
        if constexpr (std::is_invocable_v<decltype(Release), T*>)
            Release(object);
        else
            Release(&object);
    }
};

/// Owns an object of a C library.
template <typename T, auto Release>
using Handle = std::unique_ptr<T, Releaser<Release>>;

} // namespace deskmedia
