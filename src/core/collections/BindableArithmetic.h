#pragma once
#include <cstdint>
#include <limits>
#include <type_traits>

namespace KV {

// Integer arithmetic of the bindable numbers: sums, differences and products wrap,
// division truncates toward zero, and division by 0 gives 0.
template <typename I>
struct WrappingArithmetic {
    using U = std::make_unsigned_t<I>;
    static I Add(I a, I b) { return static_cast<I>(static_cast<U>(a) + static_cast<U>(b)); }
    static I Sub(I a, I b) { return static_cast<I>(static_cast<U>(a) - static_cast<U>(b)); }
    static I Mul(I a, I b) { return static_cast<I>(static_cast<U>(a) * static_cast<U>(b)); }
    static I Div(I a, I b) {
        if (b == 0) return 0;
        if (b == -1) return Sub(0, a);  // the lowest number divided by -1 wraps to itself
        return a / b;
    }
};

// Float arithmetic: IEEE throughout (x / 0 is an infinity, 0 / 0 not a number).
template <typename F>
struct FloatArithmetic {
    static F Add(F a, F b) { return a + b; }
    static F Sub(F a, F b) { return a - b; }
    static F Mul(F a, F b) { return a * b; }
    static F Div(F a, F b) { return a / b; }
};

} // namespace KV
