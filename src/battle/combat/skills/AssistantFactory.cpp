/*
 * Recognises four fixed unit ids as battle assistants and passes the real work to callbacks held
 * by the singleton. BuildAssistant first asks KindOf for the kind and side, stores the side in the
 * record and then calls CreateKind. Recycle and Release go through the same singleton and do
 * nothing while their callback is unset, so the callbacks have to be registered before any
 * assistant can be built.
 */
#include "core/hub/SingletonHub.h"
#include "battle/combat/skills/AssistantFactory.h"

#include "contracts/Combater.h"
#include "engine/core/Log.h"

namespace KV {

std::optional<std::pair<AssistantType, std::int32_t>> AssistantFactory::KindOf(std::int32_t unitId) {
    constexpr auto player = static_cast<std::int32_t>(Combater::Player);
    constexpr auto enemy = static_cast<std::int32_t>(Combater::Enemy);
    switch (unitId) {
        case 30000: return std::pair{AssistantType::FireEffectController, player};
        case 30001: return std::pair{AssistantType::FireEffectController, enemy};
        case 30010: return std::pair{AssistantType::FreezeEffectController, player};
        case 30011: return std::pair{AssistantType::FreezeEffectController, enemy};
        default: return std::nullopt;
    }
}

IUnit* AssistantFactory::BuildAssistant(UnitVO& unitVO) {
    const auto kind = KindOf(unitVO.ID);
    if (!kind) {
        engine::log::Info("No assistant made: unknown id");
        return nullptr;
    }
    // The side goes in before the callback runs, so CreateKind receives a record that already
    // carries it. Id 30011, for example, arrives with the enemy side.
    unitVO.CombaterIdentity = kind->second;
    AssistantFactory& self = Singleton<AssistantFactory>::Dock();
    if (!self.CreateKind) {
        // The assistant kinds come with the camps library; a build without it has none.
        engine::log::Info("No assistant kinds registered; assistant {} not built", unitVO.ID);
        return nullptr;
    }
    return self.CreateKind(kind->first, unitVO);
}

void AssistantFactory::Recycle(IUnit* aUnit) {
    if (!aUnit) return;
    AssistantFactory& self = Singleton<AssistantFactory>::Dock();
    if (self.RecycleKind) self.RecycleKind(*aUnit);
}

void AssistantFactory::Release() {
    AssistantFactory& self = Singleton<AssistantFactory>::Dock();
    if (self.ReleaseKinds) self.ReleaseKinds();
}

} // namespace KV
