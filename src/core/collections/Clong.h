#pragma once
#include <cstdint>

#include "core/collections/BindableArithmetic.h"
#include "core/collections/BindableValue.h"

namespace KV {

struct ClongTraits : WrappingArithmetic<std::int64_t> {
    using Number = std::int64_t;
    using AddOperand = std::int64_t;
    using Operand = std::int64_t;
    static constexpr bool BindCallsAll = true;
};

// A bindable 64-bit integer; Bind calls the whole list with the current number.
class Clong : public BindableValue<Clong, ClongTraits> {
public:
    explicit Clong(std::int64_t number = 0) : BindableValue(number) {}
    Clong(std::int64_t number, const Listener& listener) : BindableValue(number, listener) {}
    explicit Clong(const Clong& other) : BindableValue(other) {}
};

} // namespace KV
