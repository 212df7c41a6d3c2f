#pragma once
#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace KV {

// The names of an enumeration's values. Specialise for each enumeration that needs
// names: `static const std::vector<std::pair<T, const char*>>& Values();`, in
// ascending order of value.
template <typename T>
struct EnumNames;

template <typename T>
struct EnumHelper {
    static std::optional<std::string> ToString(T value) {
        for (auto& [v, name] : EnumNames<T>::Values())
            if (v == value) return std::string(name);
        return std::nullopt;
    }
    // Exact, case-sensitive; the default value when no value has that name.
    static T FromString(const std::string& str) {
        for (auto& [v, name] : EnumNames<T>::Values())
            if (str == name) return v;
        return T{};
    }
    static int EnumIndex(T value) {
        const auto& values = EnumNames<T>::Values();
        for (std::size_t i = 0; i < values.size(); ++i)
            if (values[i].first == value) return static_cast<int>(i);
        return -1;
    }
    static int GetTypeCount() {
        static const int count = static_cast<int>(EnumNames<T>::Values().size());
        return count;
    }
};

} // namespace KV
