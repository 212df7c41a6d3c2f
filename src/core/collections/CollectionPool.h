#pragma once
#include <cstddef>
#include <deque>
#include <memory>

#include "core/collections/PoolThread.h"

namespace KV {

// Spare collections of one type, first in first out, at most MaxParked + 1 of them.
// The pool clears nothing: a collection comes back exactly as it was handed in.
// Main thread only.
template <typename T>
class CollectionPool {
public:
    static constexpr std::size_t MaxParked = 50;

    static std::unique_ptr<T> Fetch() {
        CheckPoolThread("CollectionPool");
        auto& p = pool();
        if (p.empty()) return std::make_unique<T>();
        std::unique_ptr<T> c = std::move(p.front());
        p.pop_front();
        return c;
    }
    static void In(std::unique_ptr<T> collection) {
        CheckPoolThread("CollectionPool");
        if (!collection) return;
        auto& p = pool();
        if (p.size() <= MaxParked) p.push_back(std::move(collection));
    }
    static std::size_t ParkedCount() { return pool().size(); }
    static void Clear() { pool().clear(); }

private:
    static std::deque<std::unique_ptr<T>>& pool() {
        static std::deque<std::unique_ptr<T>> p;
        return p;
    }
};

} // namespace KV
