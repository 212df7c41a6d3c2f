#pragma once
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <utility>

namespace KV {

// A one-pass sequence whose next element is worked out only when it is asked for.
// It cannot be restarted: a second walk continues where the first one stopped.
template <typename T>
class LazySequence {
public:
    // Stores the next element in its argument and answers true, or answers false at the end.
    using Next = std::function<bool(T&)>;

    explicit LazySequence(Next next) : next_(std::move(next)) {}

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        iterator() = default;
        explicit iterator(LazySequence* owner) : owner_(owner) { Advance(); }
        const T& operator*() const { return current_; }
        const T* operator->() const { return &current_; }
        iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const iterator& a, const iterator& b) { return a.owner_ == b.owner_; }

    private:
        void Advance() {
            if (owner_ && !(owner_->next_ && owner_->next_(current_))) owner_ = nullptr;
        }
        LazySequence* owner_ = nullptr;
        T current_{};
    };

    iterator begin() { return iterator(this); }
    iterator end() { return iterator(); }

private:
    Next next_;
};

// A graph the A* search can walk: the cost of one step and the places one step away.
template <typename T>
class WeightedGraph {
public:
    virtual ~WeightedGraph() = default;
    virtual double Cost(const T& a, const T& b) const = 0;
    virtual LazySequence<T> Neighbors(const T& id) const = 0;
};

} // namespace KV
