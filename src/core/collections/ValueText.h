#pragma once
#include <fmt/format.h>

#include <memory>
#include <string>
#include <type_traits>

#include "core/hub/TypeName.h"

namespace KV {

// The text of a key or value in a log line: numbers and texts as themselves, enums
// as their number, objects with ToString() through it, pointers through what they
// point at (empty for none), anything else as its type name.
template <typename T>
std::string ValueText(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_pointer_v<T>) {
        if (!value) return {};
        if constexpr (std::is_void_v<std::remove_cv_t<std::remove_pointer_t<T>>>)
            return fmt::format("{}", static_cast<const void*>(value));
        else
            return ValueText(*value);
    } else if constexpr (requires { typename T::element_type; value.get(); }) {
        return ValueText(value.get());
    } else if constexpr (requires { value.ToString(); }) {
        return value.ToString();
    } else if constexpr (fmt::is_formattable<T>::value) {
        return fmt::format("{}", value);
    } else {
        return TypeNameOf<T>();
    }
}

} // namespace KV
