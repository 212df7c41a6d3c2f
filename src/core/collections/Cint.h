#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/collections/BindableArithmetic.h"
#include "core/collections/BindableValue.h"
#include "core/hub/qo_Timer.h"

namespace KV {

struct CintTraits : WrappingArithmetic<std::int32_t> {
    using Number = std::int32_t;
    using AddOperand = std::int32_t;
    using Operand = std::int32_t;
    static constexpr bool BindCallsAll = false;
};

// A bindable 32-bit integer: every write calls the listeners, and GrowTo counts
// towards a target in whole-number steps on the timer service.
class Cint : public UnbindableValue<Cint, CintTraits> {
public:
    using EndCallback = std::function<void()>;

    explicit Cint(std::int32_t number = 0);
    Cint(std::int32_t number, const Listener& listener);
    // The other's number and listeners of this moment; a count of its own.
    explicit Cint(const Cint& other);
    ~Cint();

    // Counts from the current number to `target` over `time` seconds; a running
    // count stops where it is (its end callback is not called).
    void GrowTo(std::int32_t target, float time, EndCallback endCallback = {});
    bool IsGrowing() const { return growHandle.Active(); }

    // The step and end actions of a count; the timer service calls them.
    void GrowAction();
    void GrowEndCallback();

private:
    qo_Timer::Handle growHandle;
    float growTempValue = 0.f;
    float growStep = 0.f;
    std::int32_t growEndValue = 0;
    EndCallback growEndCallback;
    // Checked by the count's timer callbacks (ScheduleGrow).
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

} // namespace KV
