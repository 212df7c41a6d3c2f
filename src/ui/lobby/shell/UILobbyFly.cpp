#include "ui/lobby/shell/UILobby.h"

#include <cmath>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/ParticleFlyEffect.h"
#include "core/hub/SingletonHub.h"
#include "core/media/SpriteDictionary.h"
#include "data/store/RecordCentre.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"
#include "contracts/IWealthBar.h"
#include "contracts/Services.h"

// Gains flying home on the lobby: currency pictures to their wealth bar cell, card
// pictures to the level-up tab.

namespace KV {
namespace {

// Builds a star-fly effect at `from` whose particles show `sprite`, and starts its
// flight to `to`; nothing without a target or an effect.
void Fly(engine::GameObject* from, engine::Transform* to, const std::shared_ptr<engine::Sprite>& sprite, int count,
         ParticleFlyEffector::EndAction arrived) {
    if (!from || !to) return;
    AEffect* effect = EffectFactory::BuildEffect(EffectType::StarFlyEffect, from->transform().position(),
                                                 UILobby::FlyLife);
    auto* fly = dynamic_cast<ParticleFlyEffect*>(effect);
    ParticleFlyEffector* effector = fly ? fly->Effector() : nullptr;
    if (!effector) return;
    effector->ShowSprite(sprite);
    effector->Set(from->transform(), *to, glm::vec3(0.f), glm::vec3(0.f), count, 1.f, std::move(arrived),
                  UILobby::FlyParticleSize);
}

} // namespace

int UILobby::FlyParticleCount(RecordType rType, int val) {
    if (rType == RecordType::Coin || rType == RecordType::Diamond) {
        const RechargeType type = rType == RecordType::Coin ? RechargeType::Coin : RechargeType::Diamond;
        return Singleton<RechargeVODictionary>::Dock().GetRechargeFLyNum(val, type, -1);
    }
    return static_cast<int>(std::ceil(std::sqrt(static_cast<double>(std::max(val, 0)))));
}

engine::Transform* UILobby::FlyTarget(RecordType rType) {
    if (rType == RecordType::Key) {
        engine::Transform* shop = menuT && menuT->childCount() > 0 ? menuT->GetChild(0) : nullptr;
        return shop ? shop->Find("Icon") : nullptr;
    }
    if (rType == RecordType::Silver) return SilverBoxBtn ? &SilverBoxBtn->transform() : nullptr;
    IWealthBar& links = Services::Get<IWealthBar>();
    return links.WealthCell(rType, 0);
}

void UILobby::FlyEffect(RecordType rType, int val, engine::GameObject* from) {
    // The gain is credited (and written) now, so that it survives a process that stops
    // mid-flight; the flight only shows it.
    RecordCentre::GetRecord(rType, val, 0);
    Fly(from, FlyTarget(rType), SpriteDictionary::GetUISprite("icon_" + RecordTypes::Name(rType)),
        FlyParticleCount(rType, val), [](const engine::Particle&) {});
}

void UILobby::CardFly(int val, engine::GameObject* from, const std::string& mainspName) {
    engine::Transform* target = menuT ? menuT->Find("LevelUp/Icon") : nullptr;
    Fly(from, target, SpriteDictionary::GetUISprite(mainspName), FlyParticleCount(RecordType::None, val),
        [](const engine::Particle&) {});
}

} // namespace KV
