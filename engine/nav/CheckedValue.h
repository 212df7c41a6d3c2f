#pragma once
#include <cmath>
#include <limits>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine::nav {

// A number of a component's template entry: the value under `key` when it is one that
// `valid` takes, else `fallback` with a log line naming the owner, the key and `rule`;
// `fallback` too when the key is absent. A value that is no number throws, for the
// template loader to report.
template <typename T, typename Valid>
T CheckedValue(const nlohmann::json& entry, const char* owner, const char* key, T fallback, Valid valid,
               const char* rule) {
    static_assert(std::is_arithmetic_v<T>);
    auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    const double read = it->template get<double>();
    // Beyond what T holds the value is out of range whatever the rule.
    const bool fits = std::isfinite(read) && read >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
                      read <= static_cast<double>(std::numeric_limits<T>::max());
    if (fits) {
        const T value = static_cast<T>(read);
        if (valid(value)) return value;
    }
    log::Warning("{}: \"{}\" must be {}, not {}; using {}", owner, key, rule, read, fallback);
    return fallback;
}

} // namespace engine::nav
