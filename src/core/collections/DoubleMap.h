#pragma once
#include <concepts>
#include <cstddef>
#include <functional>
#include <vector>

#include "core/collections/EmptyReference.h"
#include "core/collections/MapVisit.h"
#include "core/collections/OrderedMap.h"

namespace KV {

// A one-to-one map that answers in both directions: each key has one value and each
// value one key. Adds that would break that (a known key, a known value, an empty
// reference) change nothing.
template <typename K, typename V>
class DoubleMap {
public:
    DoubleMap() = default;
    explicit DoubleMap(std::size_t capacity) : kv(capacity), vk(capacity) {}

    std::size_t Count() const { return kv.size(); }

    void Add(const K& key, const V& value) {
        if (IsEmptyReference(key) || IsEmptyReference(value)) return;
        if (kv.contains(key) || vk.contains(value)) return;
        kv.try_emplace(key, value);
        vk.try_emplace(value, key);
    }

    // Missing key or value: std::out_of_range.
    const V& operator[](const K& key) const { return kv.at(key); }
    const K& operator[](const V& value) const
        requires(!std::same_as<K, V>)
    {
        return vk.at(value);
    }

    V GetValueByKey(const K& key) const {
        const V* v = kv.get(key);
        return v ? *v : V{};
    }
    K GetKeyByValue(const V& value) const {
        const K* k = vk.get(value);
        return k ? *k : K{};
    }
    bool TryGetValueByKey(const K& key, V& value) const {
        const V* v = kv.get(key);
        value = v ? *v : V{};
        return v != nullptr;
    }
    bool TryGetKeyByValue(const V& value, K& key) const {
        const K* k = vk.get(value);
        key = k ? *k : K{};
        return k != nullptr;
    }

    void RemoveByKey(const K& key) {
        const V* v = kv.get(key);
        if (!v) return;
        vk.erase(*v);
        kv.erase(key);
    }
    void RemoveByValue(const V& value) {
        const K* k = vk.get(value);
        if (!k) return;
        kv.erase(*k);
        vk.erase(value);
    }

    bool ContainsKey(const K& key) const { return !IsEmptyReference(key) && kv.contains(key); }
    bool ContainsValue(const V& value) const { return !IsEmptyReference(value) && vk.contains(value); }
    // The key is some pair's key and the value some pair's value (not necessarily the same pair).
    bool Contains(const K& key, const V& value) const { return ContainsKey(key) && ContainsValue(value); }

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(kv.size());
        for (const auto& [k, v] : kv) out.push_back(k);
        return out;
    }
    std::vector<V> Values() const {
        std::vector<V> out;
        out.reserve(vk.size());
        for (const auto& [v, k] : vk) out.push_back(v);
        return out;
    }

    void ForEach(const std::function<void(const K&, const V&)>& action) const {
        if (!action) return;
        VisitMap(kv, [&](const K& k, const V& v) { action(k, v); });
    }

    void Clear() {
        kv.clear();
        vk.clear();
    }

private:
    OrderedMap<K, V> kv;
    OrderedMap<V, K> vk;
};

} // namespace KV
