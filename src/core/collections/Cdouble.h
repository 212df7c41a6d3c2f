#pragma once
#include "core/collections/BindableArithmetic.h"
#include "core/collections/BindableValue.h"

namespace KV {

struct CdoubleTraits : FloatArithmetic<double> {
    using Number = double;
    using AddOperand = double;
    using Operand = double;
    static constexpr bool BindCallsAll = true;
};

// A bindable 64-bit float; Bind calls the whole list with the current number.
class Cdouble : public BindableValue<Cdouble, CdoubleTraits> {
public:
    explicit Cdouble(double number = 0.0) : BindableValue(number) {}
    Cdouble(double number, const Listener& listener) : BindableValue(number, listener) {}
    explicit Cdouble(const Cdouble& other) : BindableValue(other) {}
};

} // namespace KV
