#pragma once
#include <cstddef>
#include <deque>
#include <unordered_map>
#include <vector>

#include "core/collections/PoolThread.h"

namespace KV {

// Spare arrays of one element type, by length, first in first out; at most
// MaxParked + 1 per length. Main thread only.
template <typename T>
class ArrayPool {
public:
    static constexpr std::size_t MaxParked = 50;

    // A parked array of exactly that length as it was left, or a new one (all default).
    static std::vector<T> Fetch(std::size_t length) {
        CheckPoolThread("ArrayPool");
        auto it = pool().find(length);
        if (it == pool().end() || it->second.empty()) return std::vector<T>(length);
        std::vector<T> a = std::move(it->second.front());
        it->second.pop_front();
        return a;
    }
    // Into an existing queue of its length the array goes with its first element reset;
    // the first array of a length is parked unchanged.
    static void In(std::vector<T> array) {
        CheckPoolThread("ArrayPool");
        auto it = pool().find(array.size());
        if (it == pool().end()) {
            pool()[array.size()].push_back(std::move(array));
            return;
        }
        if (it->second.size() > MaxParked) return;
        if (!array.empty()) array[0] = T{};
        it->second.push_back(std::move(array));
    }
    static std::size_t ParkedCount(std::size_t length) {
        auto it = pool().find(length);
        return it == pool().end() ? 0 : it->second.size();
    }

private:
    static std::unordered_map<std::size_t, std::deque<std::vector<T>>>& pool() {
        static std::unordered_map<std::size_t, std::deque<std::vector<T>>> p;
        return p;
    }
};

} // namespace KV
