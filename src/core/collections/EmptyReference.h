#pragma once
#include <memory>
#include <type_traits>

namespace KV {

// True for a key or value of a reference kind (raw or shared pointer) that points at nothing.
template <typename T>
bool IsEmptyReference(const T& value) {
    if constexpr (std::is_pointer_v<T> || std::is_null_pointer_v<T>)
        return value == nullptr;
    else if constexpr (requires { typename T::element_type; value.get(); value.use_count(); })
        return value.get() == nullptr;
    else
        return false;
}

} // namespace KV
