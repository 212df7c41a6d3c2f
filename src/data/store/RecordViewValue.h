#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/hub/qo_Timer.h"

namespace KV {

// The bindable number a page shows for one record: listeners hear every write, a new
// listener hears the current number at once, and GrowTo counts towards a target in
// whole steps on the timer (two fixed physics steps apart).
class RecordViewValue {
public:
    using Listener = std::function<void(std::int32_t)>;

    explicit RecordViewValue(std::int32_t value = 0) : value_(value) {}
    ~RecordViewValue();
    RecordViewValue(const RecordViewValue&) = delete;
    RecordViewValue& operator=(const RecordViewValue&) = delete;

    std::int32_t Value() const { return value_; }
    // Appends the listener and calls it with the current number; returns the id that
    // DeBind takes.
    int Bind(Listener listener);
    void DeBind(int id);
    void ClearBind();
    // Stores the number and calls every listener with it (also when unchanged).
    void SetProperty(std::int32_t value);
    // Counts towards `target` over `time` seconds; a running count stops where it is
    // (its end callback is not called).
    void GrowTo(std::int32_t target, float time, std::function<void()> endCallback = {});
    bool IsGrowing() const { return growHandle.Active(); }

private:
    void GrowAction();
    void GrowEndCallback();

    std::int32_t value_;
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
    qo_Timer::Handle growHandle;
    float growTempValue = 0.f;
    float growStep = 0.f;
    std::int32_t growEndValue = 0;
    std::function<void()> growEndCallback;
};

} // namespace KV
