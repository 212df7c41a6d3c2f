#pragma once
#include <cstddef>

#include "core/collections/Delegate.h"
#include "core/collections/MulticastDelegate.h"

namespace KV {

// One handler list of a trigger: screens add to it (+=), take a handler out again
// (-=) or replace all of it with one handler (Set). Raising a list without
// subscribers does nothing.
template <typename... Args>
class UIHandler {
public:
    using Listener = Delegate<Args...>;

    UIHandler& operator+=(const Listener& listener) {
        if (listener) list_.Add(listener);
        return *this;
    }
    UIHandler& operator-=(const Listener& listener) {
        list_.Remove(listener);
        return *this;
    }
    // Drops the present handlers; the given one (when set) is then the only one.
    void Set(const Listener& listener) {
        list_.Clear();
        if (listener) list_.Add(listener);
    }
    void Clear() { list_.Clear(); }
    bool Empty() const { return list_.Empty(); }
    std::size_t Count() const { return list_.Count(); }
    void Invoke(Args... args) const { list_.Invoke(args...); }

private:
    MulticastDelegate<Args...> list_;
};

} // namespace KV
