#pragma once
#include <concepts>

#include "tutorial/GuideBase.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/IGuideTrigger.h"

namespace KV {

// The trigger of guide class `T`: starts and marks that guide; each guide's trigger
// adds only its condition.
template <typename T>
    requires std::derived_from<T, GuideBase> && std::default_initializable<T>
class GuideTriggerBase : public IGuideTrigger {
public:
    void PullTrigger() override { GuideSystem::StartGuide<T>(); }
    void Tag() override { GuideSystem::TagGuide<T>(); }
    void UnTag() override { GuideSystem::UnTagGuide<T>(); }
};

} // namespace KV
