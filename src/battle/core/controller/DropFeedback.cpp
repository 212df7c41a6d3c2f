/*
 * Gathers stateless helpers that drop handling calls for feedback and lookups. Tips, sound and
 * effect go straight to the HUD service, the audio singleton and the effect factory; the readers
 * turn unit ids and save text into plain values. Only ChangeComponentMagics alters battle data, so
 * callers have to pair each raise with a later lowering for the levels to balance.
 */
#include "battle/core/controller/DropFeedback.h"

#include <sstream>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/EffectType.h"
#include "contracts/IFightHud.h"
#include "contracts/Services.h"
#include "contracts/BattleType.h"
#include "contracts/IBattleBody.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/SaveObject.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

void DropFeedback::Tip(std::int32_t textId) {
    Services::Get<IFightHud>().ShowTip(textId);
}

void DropFeedback::SummonSound() { Singleton<AudioSystem>::Dock().PlayAudio("SE_UI_Summon"); }

void DropFeedback::MergeEffect(const glm::vec3& position) {
    EffectFactory::BuildEffect(EffectType::MagicPillarBlastBlue, position, 3.f);
}

// A missing component record, fight, battle or magic object makes this a no-op. Only effects with
// ID 100 count, and each moves its MagicID by one level.
void DropFeedback::ChangeComponentMagics(IBattleBody* fight, std::int32_t componentId, bool raise) {
    const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
    IBattleModel* battle = fight ? fight->Run() : nullptr;
    MagicObject* magics = battle ? battle->MagicObj() : nullptr;
    if (!vo || !magics) return;
    for (const ComponentObj& effect : vo->Effect) {
        if (effect.ID != 100) continue;
        if (raise)
            magics->AddMagic(effect.MagicID, 1);
        else
            magics->RemoveMagic(effect.MagicID, 1);
    }
}

glm::vec3 DropFeedback::StageAnchor(engine::GameObject* stage) {
    if (!stage) return glm::vec3(0.f);
    engine::Transform& tf = stage->transform();
    return tf.childCount() > 0 ? tf.GetChild(0)->position() : tf.position();
}

bool DropFeedback::IsHero(std::int32_t unitId) {
    return Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId).isHeroCreatureUnitVO();
}

// The warrior and military test comes first, so such a unit yields 0 even if it would also pass as
// a deliverer.
std::int32_t DropFeedback::SetTypeOf(std::int32_t unitId) {
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    if (vo.FunctionType == UnitVO::FunctionWarrior || vo.FunctionType == UnitVO::FunctionMilitary) return 0;
    if (vo.isDeliverUnitVO()) return 2;
    return 1;
}

// Only the text before the first '^' is read: "1,205,7^x" is cut to "1,205,7", the first field
// matches "1" and the result is 205. "2,205" gives 0.
std::int32_t DropFeedback::RolledComponent(const std::string& merged) {
    std::istringstream in(merged.substr(0, merged.find('^')));
    std::string star, component;
    if (!std::getline(in, star, ',') || star != "1" || !std::getline(in, component, ',')) return 0;
    // With digits only and at most nine of them, the largest value is 999999999, which fits an
    // int32, so std::stoi cannot throw here.
    if (component.empty() || component.find_first_not_of("0123456789") != std::string::npos || component.size() > 9)
        return 0;
    return std::stoi(component);
}

bool DropFeedback::IsTutorialBattle(IBattleBody* fight) {
    IBattleModel* battle = fight ? fight->Run() : nullptr;
    return battle && battle->BattleType() == BattleType::NormalBattle && Model::SaveObject().MaxMap == 1 &&
           battle->ToPlayGate() == 2;
}

} // namespace KV
