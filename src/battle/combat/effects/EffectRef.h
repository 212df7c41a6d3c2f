#pragma once
#include <cstdint>

namespace KV {

class AEffect;

// A kept reference to one use of an effect. The pooled object behind it may serve
// another user after it terminates; Get() answers null from then on, without touching
// the object.
class EffectRef {
public:
    EffectRef() = default;
    EffectRef(AEffect* effect);

    // The effect while this use of it is live, else null.
    AEffect* Get() const;
    explicit operator bool() const { return Get() != nullptr; }
    bool IsEmpty() const { return instanceId_ == 0; }
    void Reset() { *this = EffectRef{}; }

private:
    AEffect* effect_ = nullptr;
    std::uint64_t instanceId_ = 0;
    std::uint64_t uniqueId_ = 0;
};

} // namespace KV
