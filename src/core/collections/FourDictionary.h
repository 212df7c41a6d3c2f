#pragma once
#include <cstddef>
#include <functional>
#include <memory>

#include "core/collections/MapVisit.h"
#include "core/collections/OrderedMap.h"
#include "engine/core/Log.h"

namespace KV {

// A three-level map: main key -> first sub key -> second sub key -> value. The lower
// levels are made by the adds and handed out live.
template <typename K, typename TKey1, typename TKey2, typename TValue>
class FourDictionary {
public:
    using Level2 = OrderedMap<TKey2, TValue>;
    using Level1 = OrderedMap<TKey1, std::shared_ptr<Level2>>;

    std::size_t Count() const { return m_Dic.size(); }

    // Missing main key: std::out_of_range.
    Level1& operator[](const K& key) const { return *m_Dic.at(key); }

    // Adds the value unless the second sub key is there already; a rejected add keeps
    // the stored value and is logged.
    bool TryAdd(const K& key, const TKey1& subKey, const TKey2& subKey2, const TValue& value) {
        auto& l1 = m_Dic[key];
        if (!l1) l1 = std::make_shared<Level1>();
        auto& l2 = (*l1)[subKey];
        if (!l2) l2 = std::make_shared<Level2>();
        if (l2->try_emplace(subKey2, value).second) return true;
        engine::log::Info("添加失败");
        return false;
    }

    bool TryGetByK(const K& key, std::shared_ptr<Level1>& map) const {
        const auto* slot = m_Dic.get(key);
        map = slot ? *slot : nullptr;
        return slot != nullptr;
    }
    bool TryGetByTKey1(const K& key, const TKey1& key1, std::shared_ptr<Level2>& map) const {
        map = nullptr;
        const auto* l1 = m_Dic.get(key);
        if (!l1) return false;
        const auto* l2 = (*l1)->get(key1);
        if (!l2) return false;
        map = *l2;
        return true;
    }
    bool TryGetValue(const K& key, const TKey1& key1, const TKey2& key2, TValue& value) const {
        if (const TValue* v = Find(key, key1, key2)) {
            value = *v;
            return true;
        }
        value = TValue{};
        return false;
    }
    // The stored value, or nullptr (no copy).
    const TValue* Find(const K& key, const TKey1& key1, const TKey2& key2) const {
        const auto* l1 = m_Dic.get(key);
        if (!l1) return nullptr;
        const auto* l2 = (*l1)->get(key1);
        if (!l2) return nullptr;
        return (*l2)->get(key2);
    }

    void TryRemove(const K& key) { m_Dic.erase(key); }
    // The main key stays, even with an empty map.
    void TryRemove(const K& key, const TKey1& subKey1) {
        if (auto* l1 = m_Dic.get(key)) (*l1)->erase(subKey1);
    }
    // Both upper levels stay, even empty.
    void TryRemove(const K& key, const TKey1& subKey1, const TKey2& subKey2) {
        if (auto* l1 = m_Dic.get(key))
            if (auto* l2 = (*l1)->get(subKey1)) (*l2)->erase(subKey2);
    }

    void ForeachKey(const std::function<void(const K&, Level1&)>& action) const {
        VisitMap(m_Dic, [&](const K& k, const std::shared_ptr<Level1>& slot) {
            std::shared_ptr<Level1> l1 = slot;
            action(k, *l1);
        });
    }
    void ForeachSubKey1(const K& key, const std::function<void(const TKey1&, Level2&)>& action) const {
        const auto* slot = m_Dic.get(key);
        if (!slot) return;
        std::shared_ptr<Level1> l1 = *slot;
        VisitMap(*l1, [&](const TKey1& k1, const std::shared_ptr<Level2>& s2) {
            std::shared_ptr<Level2> l2 = s2;
            action(k1, *l2);
        });
    }
    void ForeachSubKey2(const K& key, const TKey1& subKey1, const std::function<void(const TKey2&, TValue&)>& action) const {
        std::shared_ptr<Level2> l2;
        if (!TryGetByTKey1(key, subKey1, l2)) return;
        VisitMap(*l2, [&](const TKey2& k2, TValue& v) { action(k2, v); });
    }
    void ForeachValue(const std::function<void(const K&, const TKey1&, const TKey2&, TValue&)>& action) const {
        ForeachValueBreak([&](const K& k, const TKey1& k1, const TKey2& k2, TValue& v) {
            action(k, k1, k2, v);
            return false;
        });
    }
    // As ForeachValue; the first value for which `func` answers true ends the whole visit.
    void ForeachValueBreak(const std::function<bool(const K&, const TKey1&, const TKey2&, TValue&)>& func) const {
        const auto v0 = m_Dic.Version();
        VisitMap(m_Dic, [&](const K& k, const std::shared_ptr<Level1>& slot) {
            std::shared_ptr<Level1> l1 = slot;
            const auto v1 = l1->Version();
            return VisitMap(*l1, [&](const TKey1& k1, const std::shared_ptr<Level2>& s2) {
                std::shared_ptr<Level2> l2 = s2;
                return VisitMap(*l2, [&](const TKey2& k2, TValue& v) {
                    bool stop = func(k, k1, k2, v);
                    if (m_Dic.Version() != v0 || l1->Version() != v1) throw CollectionModifiedError();
                    return stop;
                });
            });
        });
    }

    // Every main key stays with an empty first-level map.
    void ClearTKey1() {
        for (auto& [k, l1] : m_Dic) {
            for (auto& [k1, l2] : *l1) l2->clear();
            l1->clear();
        }
    }
    // Every main key and first sub key stays with an empty second-level map.
    void ClearTKey2() {
        for (auto& [k, l1] : m_Dic)
            for (auto& [k1, l2] : *l1) l2->clear();
    }
    void Clear() {
        ClearTKey1();
        m_Dic.clear();
    }

private:
    OrderedMap<K, std::shared_ptr<Level1>> m_Dic;
};

} // namespace KV
