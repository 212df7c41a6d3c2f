#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "core/collections/MapVisit.h"
#include "core/collections/OrderedMap.h"
#include "core/collections/ValueText.h"
#include "engine/core/Log.h"

namespace KV {

// A two-level map: main key -> (sub key -> value). Inner maps are made by the adds
// and handed out live: changes through them change the dictionary.
template <typename K, typename TKey, typename TValue>
class TripleDictionary {
public:
    using Inner = OrderedMap<TKey, TValue>;

    // Main keys, those with an empty inner map included.
    std::size_t Count() const { return m_Dic.size(); }
    std::size_t AllValueCount() const {
        std::size_t n = 0;
        for (const auto& [k, inner] : m_Dic) n += inner->size();
        return n;
    }

    // Missing main key: std::out_of_range.
    Inner& operator[](const K& key) const { return *m_Dic.at(key); }

    std::vector<K> Keys() const {
        std::vector<K> out;
        out.reserve(m_Dic.size());
        for (const auto& [k, inner] : m_Dic) out.push_back(k);
        return out;
    }

    // Adds sub key -> value unless the sub key is there already; a rejected add keeps
    // the stored value and is logged.
    bool TryAdd(const K& key, const TKey& subKey, const TValue& subValue) {
        auto& slot = m_Dic[key];
        if (!slot) slot = std::make_shared<Inner>();
        if (slot->try_emplace(subKey, subValue).second) return true;
        engine::log::Info("无法添加{} -> {} {}", ValueText(key), ValueText(subKey), ValueText(subValue));
        return false;
    }

    // The live inner map, which stays usable (and empties with Clear) as long as it is held.
    bool TryGetByK(const K& key, std::shared_ptr<Inner>& inner) const {
        const auto* slot = m_Dic.get(key);
        inner = slot ? *slot : nullptr;
        return slot != nullptr;
    }
    bool TryGetByTKey(const K& key, const TKey& tkey, TValue& value) const {
        if (const auto* slot = m_Dic.get(key)) {
            if (const TValue* v = (*slot)->get(tkey)) {
                value = *v;
                return true;
            }
        }
        value = TValue{};
        return false;
    }
    bool ContainMainKeyAndSubKey(const K& key, const TKey& subKey) const {
        const auto* slot = m_Dic.get(key);
        return slot && (*slot)->contains(subKey);
    }

    void TryRemoveMainKey(const K& key) { m_Dic.erase(key); }
    // Removes the sub key, then the main key when its inner map is empty (also when the
    // sub key was not there).
    void TryRemove(const K& key, const TKey& subKey) {
        auto* slot = m_Dic.get(key);
        if (!slot) return;
        (*slot)->erase(subKey);
        if ((*slot)->empty()) m_Dic.erase(key);
    }
    // Removes every pair for which `condition(key, subKey)` holds; walks copies of the keys.
    void RemoveByCondition(const std::function<bool(const K&, const TKey&)>& condition) {
        for (const K& key : Keys()) {
            const auto* slot = m_Dic.get(key);
            if (!slot) continue;
            std::vector<TKey> subKeys;
            for (const auto& [sk, v] : **slot) subKeys.push_back(sk);
            for (const TKey& sk : subKeys)
                if (condition(key, sk)) TryRemove(key, sk);
        }
    }

    void ForeachKey(const std::function<void(const K&, Inner&)>& action) const {
        VisitMap(m_Dic, [&](const K& k, const std::shared_ptr<Inner>& slot) {
            std::shared_ptr<Inner> inner = slot;
            action(k, *inner);
        });
    }
    void ForeachSubkey(const K& key, const std::function<void(const K&, const TKey&, TValue&)>& action) const {
        const auto* slot = m_Dic.get(key);
        if (!slot) return;
        std::shared_ptr<Inner> inner = *slot;
        VisitMap(*inner, [&](const TKey& sk, TValue& v) { action(key, sk, v); });
    }
    void ForeachValue(const std::function<void(const K&, const TKey&, TValue&)>& action) const {
        ForeachValueBreak([&](const K& k, const TKey& sk, TValue& v) {
            action(k, sk, v);
            return false;
        });
    }
    // As ForeachValue; the first entry for which `func` answers true ends the whole visit.
    void ForeachValueBreak(const std::function<bool(const K&, const TKey&, TValue&)>& func) const {
        const auto outer = m_Dic.Version();
        VisitMap(m_Dic, [&](const K& k, const std::shared_ptr<Inner>& slot) {
            std::shared_ptr<Inner> inner = slot;  // kept alive should the visitor drop its main key
            return VisitMap(*inner, [&](const TKey& sk, TValue& v) {
                bool stop = func(k, sk, v);
                if (m_Dic.Version() != outer) throw CollectionModifiedError();
                return stop;
            });
        });
    }

    // Empties every inner map; the main keys stay.
    void ClearSubKey() {
        for (auto& [k, inner] : m_Dic) inner->clear();
    }
    void Clear() {
        ClearSubKey();
        m_Dic.clear();
    }

private:
    OrderedMap<K, std::shared_ptr<Inner>> m_Dic;
};

} // namespace KV
