#pragma once
#include "core/hub/AreaCode.h"

namespace KV {

class Message;

// The dispatcher of one message area. Constructing one registers it for its area
// with the dispatcher service (the first of an area wins); it leaves again when it goes.
class ADispatcher {
public:
    explicit ADispatcher(AreaCode areaCode);
    virtual ~ADispatcher();
    ADispatcher(const ADispatcher&) = delete;
    ADispatcher& operator=(const ADispatcher&) = delete;

    virtual void Dispatch(Message& message) = 0;

    bool Filed() const { return filed_; }

private:
    AreaCode areaCode_;
    bool filed_ = false;
};

// The three areas' dispatchers; none of them acts on a message yet.
class UIDispatcher : public ADispatcher {
public:
    UIDispatcher() : ADispatcher(AreaCode::UI) {}
    void Dispatch(Message&) override {}
};
class OperateDispatcher : public ADispatcher {
public:
    OperateDispatcher() : ADispatcher(AreaCode::Operate) {}
    void Dispatch(Message&) override {}
};
class AudioDispatcher : public ADispatcher {
public:
    AudioDispatcher() : ADispatcher(AreaCode::Audio) {}
    void Dispatch(Message&) override {}
};

} // namespace KV
