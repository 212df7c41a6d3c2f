#pragma once
#include <deque>
#include <memory>
#include <utility>

#include "core/collections/PoolThread.h"

namespace KV {

// A mutable (key, value) record. Pairs are reference objects: held through shared
// pointers they compare, and key maps, by identity. `Fetch` and `In` reuse spare pairs
// of one (K, V) combination (main thread only).
template <typename K, typename V>
class Pair {
public:
    using Ptr = std::shared_ptr<Pair>;

    K Key{};
    V Value{};

    Pair() = default;
    Pair(K key, V value) : Key(std::move(key)), Value(std::move(value)) {}

    static Ptr Fetch() {
        CheckPoolThread("Pair");
        auto& q = queue();
        if (q.empty()) return std::make_shared<Pair>();
        Ptr p = std::move(q.front());
        q.pop_front();
        p->Key = K{};
        p->Value = V{};
        return p;
    }
    static Ptr Fetch(K k, V v) {
        Ptr p = Fetch();
        p->Key = std::move(k);
        p->Value = std::move(v);
        return p;
    }
    // Resets both fields (seen by every holder) and parks the pair; no bound.
    static void In(const Ptr& pair) {
        CheckPoolThread("Pair");
        if (!pair) return;
        pair->Key = K{};
        pair->Value = V{};
        queue().push_back(pair);
    }
    static std::size_t ParkedCount() { return queue().size(); }

private:
    static std::deque<Ptr>& queue() {
        static std::deque<Ptr> q;
        return q;
    }
};

} // namespace KV
