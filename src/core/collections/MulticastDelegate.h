#pragma once
#include <atomic>
#include <memory>
#include <vector>

#include "core/collections/Delegate.h"

namespace KV {

// An ordered list of listeners. The list itself never changes: adding or removing
// builds a new one and swaps it in with a compare-and-swap, so concurrent adds and
// removes never lose one another, and a notification runs over the list it took.
template <typename... Args>
class MulticastDelegate {
public:
    using Listener = Delegate<Args...>;
    using List = std::vector<Listener>;
    using Snapshot = std::shared_ptr<const List>;

    MulticastDelegate() = default;
    // Shares the other's list of this moment; later changes on either side stay apart.
    MulticastDelegate(const MulticastDelegate& other) : list_(other.Current()) {}
    MulticastDelegate& operator=(const MulticastDelegate& other) {
        list_.store(other.Current());
        return *this;
    }

    Snapshot Current() const { return list_.load(); }

    void Add(const Listener& listener) {
        Swap([&](List& list) { list.push_back(listener); });
    }
    // Removes the most recently added binding of that listener; unknown ones are ignored.
    void Remove(const Listener& listener) {
        Swap([&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                if (*it == listener) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }
    void Clear() { list_.store(nullptr); }
    bool Empty() const {
        Snapshot s = Current();
        return !s || s->empty();
    }
    std::size_t Count() const {
        Snapshot s = Current();
        return s ? s->size() : 0;
    }

    static void Invoke(const Snapshot& list, Args... args) {
        if (!list) return;
        for (const Listener& l : *list) l(args...);
    }
    void Invoke(Args... args) const { Invoke(Current(), args...); }

private:
    template <typename Change>
    void Swap(Change change) {
        Snapshot seen = list_.load();
        for (;;) {
            auto next = seen ? std::make_shared<List>(*seen) : std::make_shared<List>();
            change(*next);
            Snapshot made = next->empty() ? nullptr : Snapshot(std::move(next));
            if (list_.compare_exchange_weak(seen, made)) return;
        }
    }

    std::atomic<Snapshot> list_;
};

} // namespace KV
