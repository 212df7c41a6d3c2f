#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "core/collections/BindableArithmetic.h"
#include "core/collections/BindableValue.h"
#include "core/hub/qo_Timer.h"

namespace KV {

struct CFloatTraits : FloatArithmetic<float> {
    using Number = float;
    using AddOperand = std::int32_t;
    using Operand = float;
    static constexpr bool BindCallsAll = false;
};

// A bindable 32-bit float: every write calls the listeners, and GrowTo counts
// towards a target in unrounded steps on the timer service.
class CFloat : public UnbindableValue<CFloat, CFloatTraits> {
public:
    using EndCallback = std::function<void()>;

    explicit CFloat(float number = 0.f);
    CFloat(float number, const Listener& listener);
    explicit CFloat(const CFloat& other);
    ~CFloat();

    void GrowTo(float target, float time, EndCallback endCallback = {});
    // Ends a running count at once: the target is set and the end callback called.
    void ClearGrow();
    bool IsGrowing() const { return growHandle.Active(); }

    void GrowAction();
    void GrowEndCallback();

private:
    qo_Timer::Handle growHandle;
    float growTempValue = 0.f;
    float growStep = 0.f;
    float growEndValue = 0.f;
    EndCallback growEndCallback;
    // Checked by the count's timer callbacks (ScheduleGrow).
    std::shared_ptr<const bool> life_ = std::make_shared<const bool>(true);
};

} // namespace KV
