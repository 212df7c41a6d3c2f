#pragma once

namespace KV {

// The start rule of one guide, registered with the guide system under its code.
class IGuideTrigger {
public:
    virtual ~IGuideTrigger() = default;
    // The guide's start condition holds.
    virtual bool Check() = 0;
    // Starts the guide.
    virtual void PullTrigger() = 0;
    // Writes the guide's done marks.
    virtual void Tag() = 0;
    // Writes its not-done marks.
    virtual void UnTag() = 0;
};

} // namespace KV
