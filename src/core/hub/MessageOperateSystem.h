#pragma once
#include "core/ecs/ASystem.h"
#include "core/hub/Message.h"

namespace KV {

// The Operate system of messages: hands the message to the callback it is run with.
class MessageOperateSystem : public ASystem<Message> {
public:
    MessageOperateSystem() : ASystem(CEvent::Operate) {}
    void Run(Message& o, const Action& action) override {
        if (action) action(o);
    }
};

} // namespace KV
