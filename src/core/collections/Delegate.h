#pragma once
#include <array>
#include <concepts>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace KV {

// A callback with an identity, so that it can be unbound again: a member function
// is identified by its object and function, a free function by itself, and any other
// callable by the Delegate it was first wrapped in (copies share that identity).
template <typename... Args>
class Delegate {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <typename C, typename M>
        requires std::derived_from<C, M>
    Delegate(C* target, void (M::*method)(Args...)) : Delegate(static_cast<M*>(target), method, 0) {}
    template <typename C, typename M>
        requires std::derived_from<C, M>
    Delegate(const C* target, void (M::*method)(Args...) const) : Delegate(static_cast<const M*>(target), method, 0) {}
    Delegate(void (*function)(Args...)) : fn_(function), kind_(&typeid(function)) {
        if (function) Keep(function);
        else fn_ = nullptr;
    }
    template <typename F>
        requires std::invocable<F&, Args...> && (!std::same_as<std::decay_t<F>, Delegate>) &&
                 (!std::is_pointer_v<std::decay_t<F>>) && (!std::is_null_pointer_v<std::decay_t<F>>)
    Delegate(F&& callable) : fn_(std::forward<F>(callable)), token_(std::make_shared<const char>('\0')) {}

    void operator()(Args... args) const {
        if (fn_) fn_(std::forward<Args>(args)...);
    }
    explicit operator bool() const { return static_cast<bool>(fn_); }

    // Same identity: the same object and function, or copies of one wrapped callable.
    bool operator==(const Delegate& other) const {
        if (token_ || other.token_) return token_ == other.token_;
        if (!fn_ || !other.fn_) return !fn_ && !other.fn_;
        return target_ == other.target_ && kind_ == other.kind_ && *kind_ == *other.kind_ && key_ == other.key_;
    }

private:
    template <typename T, typename P>
    Delegate(T* target, P method, int)
        : fn_([target, method](Args... a) { (target->*method)(std::forward<Args>(a)...); }),
          target_(target),
          kind_(&typeid(P)) {
        Keep(method);
    }
    template <typename P>
    void Keep(P pointer) {
        static_assert(sizeof(P) <= sizeof(key_));
        std::memcpy(key_.data(), &pointer, sizeof(P));
    }

    std::function<void(Args...)> fn_;
    const void* target_ = nullptr;
    const std::type_info* kind_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> key_{};
    std::shared_ptr<const char> token_;
};

} // namespace KV
