/*
 * Tests strings held by reference, pointer or optional for text, with null and unset counting as
 * empty, and swaps two values.
 */
#pragma once
#include <optional>
#include <string>

namespace KV {

struct StringExtension {
    static bool IsNullOrEmpty(const std::string* s) { return !s || s->empty(); }
    static bool IsNullOrEmpty(const std::string& s) { return s.empty(); }
    static bool IsNullOrEmpty(const std::optional<std::string>& s) { return !s || s->empty(); }
    template <typename S>
    static bool IsNotNullOrEmpty(const S& s) {
        return !IsNullOrEmpty(s);
    }
};

struct ObjectHelper {
    template <typename T>
    static void Swap(T& t1, T& t2) {
        using std::swap;
        // The unqualified call picks a type's own swap before std::swap.
        swap(t1, t2);
    }
};

} // namespace KV
