#pragma once
#include <any>

#include "core/ecs/FrameworkType.h"
#include "core/ecs/IPoolObject.h"
#include "core/hub/AObject.h"
#include "core/hub/AreaCode.h"

namespace KV {

// A pooled message of the message bus: an area, a code and up to five arguments.
class Message : public AObject, public IPoolObject {
public:
    KV_FRAMEWORK_PARENT(Message, AObject)

    bool Active() const override { return active_; }
    void SetActive(bool active) override { active_ = active; }

    virtual void Init(KV::AreaCode areaCode, KV::ExecuteCode executeCode, std::any arg1 = {}, std::any arg2 = {},
                      std::any arg3 = {}, std::any arg4 = {}, std::any arg5 = {});
    // Clears the arguments and both codes.
    void OnDispose() override;

    KV::AreaCode AreaCode = KV::AreaCode::None;
    KV::ExecuteCode ExecuteCode = KV::ExecuteCode::None;
    std::any Arg1, Arg2, Arg3, Arg4, Arg5;

private:
    bool active_ = false;
};

} // namespace KV
