/*
 * Provides search, sort and projection over vectors, driven by callables the caller passes in. The
 * sorts rearrange the caller's vector, while the other methods read it and return text, a new
 * vector or a reference. GetMax and GetMin return a reference into the array itself, so it lasts
 * only as long as that element stays where it is.
 */
#pragma once
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace KV {

// Array algorithms over std::vector.
struct ArrayHelper {
    template <typename T>
    static std::string ToText(const std::vector<T>& list) {
        std::ostringstream o;
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The separator goes before every element but the first, so the text has no trailing
            // line break and an empty list gives an empty string.
            if (i) o << "\r\n";
            o << list[i];
        }
        return o.str();
    }

    // Largest key; the earliest element on ties. The array must not be empty.
    template <typename T, typename F>
    static const T& GetMax(const std::vector<T>& array, F condition) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < array.size(); ++i)
            if (condition(array[i]) > condition(array[best])) best = i;
        return array[best];
    }
    // As with GetMax, the strict comparison keeps the earliest element on ties, and an empty array
    // would be indexed at 0.
    template <typename T, typename F>
    static const T& GetMin(const std::vector<T>& array, F condition) {
        std::size_t best = 0;
        for (std::size_t i = 1; i < array.size(); ++i)
            if (condition(array[i]) < condition(array[best])) best = i;
        return array[best];
    }

    // In-place sort by pairwise exchange: every later element with a smaller key is
    // swapped into position i. Equal keys are never swapped.
    template <typename T, typename F>
    static void OrderBy(std::vector<T>& array, F handler) {
        // After pass i, position i holds the smallest remaining key. Elements with equal keys can
        // still change order: 2a, 2b, 1 becomes 1, 2b, 2a, because the exchange carries 2a past
        // 2b.
        for (std::size_t i = 0; i < array.size(); ++i)
            for (std::size_t j = i + 1; j < array.size(); ++j)
                if (handler(array[j]) < handler(array[i])) std::swap(array[i], array[j]);
    }
    template <typename T, typename F>
    static void OrderByDescending(std::vector<T>& array, F condition) {
        for (std::size_t i = 0; i < array.size(); ++i)
            for (std::size_t j = i + 1; j < array.size(); ++j)
                if (condition(array[j]) > condition(array[i])) std::swap(array[i], array[j]);
    }

    template <typename T, typename F>
    static auto Select(const std::vector<T>& array, F handler) {
        // decltype does not evaluate array[0], so an empty array is fine here.
        std::vector<decltype(handler(array[0]))> out;
        out.reserve(array.size());
        for (const auto& e : array) out.push_back(handler(e));
        return out;
    }

    template <typename T, typename F>
    static std::vector<T> FindAll(const std::vector<T>& array, F condition) {
        std::vector<T> out;
        for (const auto& e : array)
            if (condition(e)) out.push_back(e);
        return out;
    }
};

} // namespace KV
