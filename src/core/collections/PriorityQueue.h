#pragma once
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace KV {

// An unsorted list of (item, cost); Dequeue takes the cheapest, the earliest queued
// on a tie. Each Dequeue is one pass over the list.
template <typename T>
class PriorityQueue {
public:
    std::size_t Count() const { return elements.size(); }

    void Enqueue(T item, double priority) { elements.emplace_back(std::move(item), priority); }

    // Empty queue: std::out_of_range.
    T Dequeue() {
        if (elements.empty()) throw std::out_of_range("Dequeue from an empty priority queue.");
        std::size_t best = 0;
        for (std::size_t i = 0; i < elements.size(); ++i)
            if (elements[i].second < elements[best].second) best = i;
        T item = std::move(elements[best].first);
        elements.erase(elements.begin() + static_cast<std::ptrdiff_t>(best));
        return item;
    }

private:
    std::vector<std::pair<T, double>> elements;
};

} // namespace KV
