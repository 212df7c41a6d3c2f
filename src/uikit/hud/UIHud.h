#pragma once
#include "engine/scene/Ref.h"
#include "uikit/page/PreLoadUIAttribute.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

// The page whose template holds the HUD templates. When it is built it hides them
// and registers the public ones (damage and heal numbers, the two signs, the level-up
// text); units, camps and unit components register theirs from the fields here.
class UIHud : public TWQUIPage<UIHud>, public PreLoadUIAttribute {
public:
    static constexpr const char* Self = "self";

    UIHud();
    void Awake(engine::GameObject* go) override;
    // The first clone made beside the component view template, or none.
    engine::Transform* GetComponentView() const;

    engine::Ref<engine::GameObject> MonsterDamageText, MasterDamageText, TowerRecoveryHPText, HeroSkillDamageText,
        HudHp, CampClock, DebugID, UnAttackableSign, UnReachableSign, HeroLevelUpSignText, StarView, ComponentView,
        CompSlotView;
};

} // namespace KV
