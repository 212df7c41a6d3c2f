/*
 * Turns children of the page's template into hidden prototypes. Awake resolves each path into a
 * Ref field and switches the object off, then hands the text and sign templates to HUD under
 * string tags. The lookup has to run before the registration, which reads the fields it filled.
 */
#include "uikit/hud/UIHud.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/hud/HUD.h"

namespace KV {

UIHud::UIHud() : TWQUIPage(UIType::PopUp, UIMode::DoNothing, UICollider::None, UISType::First, UIExceptable::False) {}

void UIHud::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    // Paths are relative to the page's root and must match the template's hierarchy name by name.
    const std::pair<engine::Ref<engine::GameObject>*, const char*> parts[] = {
        {&MonsterDamageText, "MonsterDamage/MonsterDamageText"},
        {&MasterDamageText, "MasterDamage/MasterDamageText"},
        {&TowerRecoveryHPText, "TowerRecovery/TowerRecoveryHPText"},
        {&HeroSkillDamageText, "HeroSkillDamage/Text"},
        {&HudHp, "Hp/HpSlider"},
        {&CampClock, "CampClock"},
        {&DebugID, "DebugID"},
        {&UnAttackableSign, "UnAttackableSign/Sign"},
        {&UnReachableSign, "UnReachableSign/Sign"},
        {&HeroLevelUpSignText, "HeroLevelUpSign/HeroLevelUpSignText"},
        {&StarView, "StarView/StarViewFace"},
        {&ComponentView, "ComponentFace/ComponentView"},
        {&CompSlotView, "Slot/CompSlotView"},
    };
    for (auto [field, path] : parts) {
        engine::Transform* t = transform()->Find(path);
        if (!t) {
            // A missing part is logged and its field stays unset, so the null checks further down
            // skip just that template and the rest still work.
            engine::log::Error("[UI] UIHud: the template has no \"{}\".", path);
            continue;
        }
        *field = &t->gameObject();
        t->gameObject().SetActive(false);
    }
    Singleton<HudCollection<engine::Text>>::Dock().Active();
    const std::pair<engine::Ref<engine::GameObject>*, const char*> texts[] = {
        {&MonsterDamageText, "MonsterDamage"}, {&MasterDamageText, "MasterDamage"},
        {&TowerRecoveryHPText, "TowerRecovery"}, {&HeroSkillDamageText, "HeroSkillDamage"},
        {&HeroLevelUpSignText, "HeroLevelUpSign"},
    };
    for (auto [field, tag] : texts)
        if (engine::GameObject* t = field->get()) HUD::RegisterPublicObj<engine::Text>(t, Self, tag);
    Singleton<HudCollection<engine::Image>>::Dock().Active();
    if (engine::GameObject* sign = UnAttackableSign.get())
        HUD::RegisterPublicObj<engine::Image>(sign, Self, "UnAttackableSign");
    if (engine::GameObject* sign = UnReachableSign.get())
        HUD::RegisterPublicObj<engine::Image>(sign, Self, "UnReachableSign");
}

engine::Transform* UIHud::GetComponentView() const {
    engine::Transform* face = transform() ? transform()->Find("ComponentFace") : nullptr;
    // Index 0 is the template itself, so the first clone sits at index 1. With the template alone,
    // childCount is 1 and the result is null.
    return face && face->childCount() >= 2 ? face->GetChild(1) : nullptr;
}

} // namespace KV
