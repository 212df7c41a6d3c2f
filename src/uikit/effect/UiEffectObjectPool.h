#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace KV {

// A pool of reusable objects: Get hands out a parked one (or makes one), Release parks
// it again. Everything handed back is kept for the rest of the pool's life. Handing
// back the object that was just handed back is reported, and the object is parked twice.
template <typename T>
class UiEffectObjectPool {
public:
    using Action = std::function<void(T&)>;

    explicit UiEffectObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
        : m_ActionOnGet(std::move(actionOnGet)), m_ActionOnRelease(std::move(actionOnRelease)) {}

    int countAll() const { return countAll_; }
    int countInactive() const { return static_cast<int>(m_Stack.size()); }
    int countActive() const { return countAll() - countInactive(); }

    std::shared_ptr<T> Get() {
        std::shared_ptr<T> element;
        if (m_Stack.empty()) {
            element = std::make_shared<T>();
            ++countAll_;
        } else {
            element = std::move(m_Stack.back());
            m_Stack.pop_back();
        }
        if (m_ActionOnGet) m_ActionOnGet(*element);
        return element;
    }

    void Release(std::shared_ptr<T> element) {
        if (!element) return;
        if (!m_Stack.empty() && m_Stack.back() == element)
            engine::log::Error("Internal error. Trying to destroy object that is already released to pool.");
        if (m_ActionOnRelease) m_ActionOnRelease(*element);
        m_Stack.push_back(std::move(element));
    }

private:
    std::vector<std::shared_ptr<T>> m_Stack;
    Action m_ActionOnGet;
    Action m_ActionOnRelease;
    int countAll_ = 0;
};

} // namespace KV
