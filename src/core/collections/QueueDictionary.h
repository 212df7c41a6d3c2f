#pragma once
#include <algorithm>
#include <cstddef>
#include <deque>
#include <stdexcept>

#include "core/collections/OrderedMap.h"

namespace KV {

// Keys in queue order, each with a value. Keys are unique: enqueuing a key that is
// already queued changes nothing.
template <typename T, typename K>
class QueueDictionary {
public:
    void Enqueue(const T& t, const K& k) {
        if (!dictionary.try_emplace(t, k).second) return;
        list.push_back(t);
    }
    // Removes the first key and its value; nothing when empty.
    void Dequeue() {
        if (list.empty()) return;
        dictionary.erase(list.front());
        list.pop_front();
    }
    void Remove(const T& t) {
        if (!dictionary.erase(t)) return;
        list.erase(std::find(list.begin(), list.end(), t));
    }
    // Empty queue: std::out_of_range.
    const T& FirstKey() const {
        if (list.empty()) throw std::out_of_range("The queue is empty.");
        return list.front();
    }
    const K& FirstValue() const { return dictionary.at(FirstKey()); }
    // Missing key: std::out_of_range.
    const K& operator[](const T& t) const { return dictionary.at(t); }
    bool ContainsKey(const T& t) const { return dictionary.contains(t); }
    std::size_t Count() const { return list.size(); }
    void Clear() {
        list.clear();
        dictionary.clear();
    }

private:
    std::deque<T> list;
    OrderedMap<T, K> dictionary;
};

} // namespace KV
