/*
 * Holds a number together with its listeners and passes every change through SetProperty, which
 * stores the number and then calls them. The arithmetic operators compute through Traits and write
 * the result back into their left operand, so they notify as well. Derived classes supply the
 * Traits and choose whether listeners can be removed again.
 */
#pragma once
#include <fmt/format.h>

#include <cstddef>
#include <functional>
#include <string>

#include "core/collections/MulticastDelegate.h"

namespace KV {

// What the bindable numbers share. `Traits` gives the number type, the plain operand
// of `+` and of the other operators, the arithmetic, and whether Bind calls the whole
// list or the new listener only. Values are reference objects: not copyable by
// assignment, `Equals` and `GetHashCode` go by identity, `==` compares the numbers.
template <typename Self, typename Traits>
class BindableValue {
public:
    using T = typename Traits::Number;
    using Listener = Delegate<T>;
    using AddOperand = typename Traits::AddOperand;
    using Operand = typename Traits::Operand;

    BindableValue& operator=(const BindableValue&) = delete;

    T Value() const { return value; }

    // There is no check for an equal number: writing the current value again still calls the
    // listeners.
    void SetProperty(T number) {
        // The list is taken before the write, and the call uses only this local and the parameter,
        // so this function touches no member once listeners start running.
        auto list = setValue_Event.Current();
        value = number;
        MulticastDelegate<T>::Invoke(list, number);
    }
    void SetProperty(const Self& other) { SetProperty(other.value); }

    // The listener is added first and then told the current number. With BindCallsAll, listeners
    // bound earlier are called again too; otherwise only the new one hears it.
    void Bind(const Listener& listener) {
        setValue_Event.Add(listener);
        if constexpr (Traits::BindCallsAll)
            setValue_Event.Invoke(value);
        else
            listener(value);
    }
    std::size_t ListenerCount() const { return setValue_Event.Count(); }

    bool Equals(const Self& other) const { return this == &other; }
    std::size_t GetHashCode() const { return std::hash<const void*>{}(this); }
    std::string ToString() const { return fmt::format("{}", value); }

    // The operators change `a` and return it: with a at 5, `a + 3` leaves a at 8 and calls its
    // listeners. Use Value() for a sum that must leave the number alone.
    friend Self& operator+(Self& a, const Self& b) { return a.Set(Traits::Add(a.value, b.value)); }
    // The plain operand has its own type here. CFloatTraits makes it an int32, so adding 2.7f to a
    // CFloat adds 2, while subtracting 2.7f takes off 2.7.
    friend Self& operator+(Self& a, AddOperand b) { return a.Set(Traits::Add(a.value, static_cast<T>(b))); }
    friend Self& operator-(Self& a, const Self& b) { return a.Set(Traits::Sub(a.value, b.value)); }
    friend Self& operator-(Self& a, Operand b) { return a.Set(Traits::Sub(a.value, b)); }
    friend Self& operator*(Self& a, const Self& b) { return a.Set(Traits::Mul(a.value, b.value)); }
    friend Self& operator*(Self& a, Operand b) { return a.Set(Traits::Mul(a.value, b)); }
    friend Self& operator/(Self& a, Operand b) { return a.Set(Traits::Div(a.value, b)); }
    friend Self& operator++(Self& a) { return a.Set(Traits::Add(a.value, T{1})); }
    // The postfix forms return the same object after the change, not a copy of the old number.
    friend Self& operator++(Self& a, int) { return ++a; }
    friend Self& operator--(Self& a) { return a.Set(Traits::Sub(a.value, T{1})); }
    friend Self& operator--(Self& a, int) { return --a; }

    friend bool operator==(const Self& a, const Self& b) { return a.value == b.value; }
    friend bool operator==(const Self& a, T b) { return a.value == b; }
    friend bool operator<(const Self& a, const Self& b) { return a.value < b.value; }
    friend bool operator<(const Self& a, T b) { return a.value < b; }
    friend bool operator<(T a, const Self& b) { return a < b.value; }
    friend bool operator>(const Self& a, const Self& b) { return a.value > b.value; }
    friend bool operator>(const Self& a, T b) { return a.value > b; }
    friend bool operator>(T a, const Self& b) { return a > b.value; }

protected:
    explicit BindableValue(T number) : value(number) {}
    // The listener is only stored; its first call comes with the next write or a Bind that calls
    // the whole list.
    BindableValue(T number, const Listener& listener) : value(number) { setValue_Event.Add(listener); }
    // Takes the other's number and its listener list of this moment.
    BindableValue(const BindableValue& other) : value(other.value), setValue_Event(other.setValue_Event) {}
    ~BindableValue() = default;

    // The cast relies on Self being the class that derives from this base.
    Self& Set(T number) {
        SetProperty(number);
        return static_cast<Self&>(*this);
    }

    T value;
    MulticastDelegate<T> setValue_Event;
};

// Removal of listeners, for the members that have it.
template <typename Self, typename Traits>
class UnbindableValue : public BindableValue<Self, Traits> {
public:
    using typename BindableValue<Self, Traits>::Listener;
    void DeBind(const Listener& listener) { this->setValue_Event.Remove(listener); }
    void ClearBind() { this->setValue_Event.Clear(); }

protected:
    using BindableValue<Self, Traits>::BindableValue;
};

} // namespace KV
