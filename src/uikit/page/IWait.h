#pragma once

namespace KV {

// Something a fade transition waits for before it fades out again.
class IWait {
public:
    virtual ~IWait() = default;
    virtual bool IsHolding() const = 0;
};

} // namespace KV
