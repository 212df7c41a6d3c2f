/*
 * Gathers small operations on maps and vectors that report their outcome by return value instead
 * of throwing. Single-element lookups return copies, so their results outlive later changes to the
 * container. Methods that take a pointer accept null.
 */
#pragma once
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace KV {

// Map and list helpers. Generic over map types with find/emplace and iteration.
struct DictionaryExtension {
    template <typename M, typename K, typename V>
    static bool TryAdd(M& dict, const K& key, V&& value) {
        // Looking the key up first leaves the value unmoved when the key is already taken, so the
        // caller can still use it.
        if (dict.find(key) != dict.end()) return false;
        dict.emplace(key, std::forward<V>(value));
        return true;
    }
    template <typename T>
    static bool TryAdd(std::vector<T>& list, const T& value) {
        // Each call scans the whole list, so filling a long list this way takes quadratic time.
        if (std::find(list.begin(), list.end(), value) != list.end()) return false;
        list.push_back(value);
        return true;
    }

    // An existing entry has its value overwritten; the returned reference is the same map, so
    // calls can be chained.
    template <typename M, typename K, typename V>
    static M& AddOrReplace(M& dict, const K& key, V&& value) {
        dict.insert_or_assign(key, std::forward<V>(value));
        return dict;
    }

    // The first (second) pair in iteration order; the empty pair when there is none.
    template <typename M>
    static std::pair<typename M::key_type, typename M::mapped_type> First(const M* dict) {
        if (!dict || dict->empty()) return {};
        return *dict->begin();
    }
    template <typename M>
    static std::pair<typename M::key_type, typename M::mapped_type> Second(const M* dict) {
        if (!dict || dict->size() < 2) return {};
        return *std::next(dict->begin());
    }

    // The condition sees values, not keys, and the first match in iteration order wins.
    template <typename M, typename F>
    static std::optional<typename M::mapped_type> Find(const M& dict, F condition) {
        for (const auto& [k, v] : dict)
            if (condition(v)) return v;
        return std::nullopt;
    }

    // The action gets each value by reference and may change it, but it must not add or remove
    // entries during the loop.
    template <typename M, typename F>
    static void ForEach(M& dict, F action) {
        for (auto& [k, v] : dict) action(k, v);
    }

    template <typename T, typename F>
    static bool Remove(std::vector<T>& list, F contain) {
        // Only the first match is erased; later elements move down one place and keep their order.
        auto it = std::find_if(list.begin(), list.end(), contain);
        if (it == list.end()) return false;
        list.erase(it);
        return true;
    }

    // Same elements with the same multiplicities in any order; two missing lists are equal.
    template <typename T>
    static bool EqualValue(const std::vector<T>* lis01, const std::vector<T>* lis02) {
        if (!lis01 && !lis02) return true;
        if (!lis01 || !lis02) return false;
        if (lis01->size() != lis02->size()) return false;
        // Sorting copies leaves both lists untouched. Sorting also exposes differing
        // multiplicities: 1, 1, 2 and 1, 2, 2 have equal sizes but do not match.
        std::vector<T> a = *lis01, b = *lis02;
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        return a == b;
    }

    template <typename C>
    static void SetEnable(std::vector<C*>* list, bool flag) {
        // A missing list and null entries are both skipped.
        if (!list) return;
        for (C* c : *list)
            if (c) c->SetEnabled(flag);
    }
};

} // namespace KV
