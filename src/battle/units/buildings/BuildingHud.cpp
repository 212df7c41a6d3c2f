#include "battle/units/buildings/BuildingHud.h"

#include <string>

#include "battle/units/base/AUnit.h"
#include "battle/units/base/HpBarFill.h"
#include "battle/units/base/HudNumber.h"
#include "contracts/UnitInterActiveObject.h"
#include "contracts/UnitProgression.h"
#include "core/media/SpriteDictionary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/framework/hud/HUD.h"
#include "ui/framework/hud/UIHud.h"
#include "ui/framework/page/WQUIPage.h"

namespace KV {

bool BuildingHud::Hit(AUnit& unit, bool& inHit, std::int32_t damage, const UnitInterActiveObject* attach,
                      const ASkill* skill, const engine::Vector3& at, const char* tag) {
    if (inHit) {
        unit.AUnit::Damage(damage, attach, skill);
        return false;
    }
    if (!unit.HasAttributes()) return false;
    const std::int32_t final = unit.ScaleDamage(damage, attach);
    inHit = true;
    const bool died = unit.ApplyHit(damage, attach, skill);
    inHit = false;
    HudNumber::Show(std::to_string(-final), at, engine::Ease::Linear, engine::Ease::OutElastic, tag);
    return died;
}

void BuildingHud::Recover(AUnit& unit, std::int32_t value, const engine::Vector3& at) {
    if (!unit.HasAttributes()) return;
    const std::int32_t before = unit.CurHP();
    unit.AUnit::RecoverHP(value);
    HudNumber::Show(std::to_string(unit.CurHP() - before), at, engine::Ease::Linear, engine::Ease::Linear,
                    HudNumber::TowerRecovery);
}

void BuildingHud::HpBar::OnHpChanged(AUnit& unit, bool levelBadge) {
    if (!unit.HasAttributes()) return;
    AttributeCurVO& attr = unit.CurAttr();
    const std::int32_t maximum = attr.HP();
    const std::int32_t hp = attr.CurHP();
    if (!shown_ && hp < maximum) Create(unit, levelBadge);
    if (!shown_) return;
    const float ratio = maximum > 0 ? static_cast<float>(hp) / static_cast<float>(maximum) : 0.f;
    HpBarFill::Set(unit, HpTag, ratio);
}

void BuildingHud::HpBar::Create(AUnit& unit, bool levelBadge) {
    shown_ = true;
    UIHud* hud = WQUIPage::GetPage<UIHud>();
    if (!hud || !hud->HudHp.get()) return;
    HUD::Register<engine::Image>(&unit, hud->HudHp.get(), HpTag, "Face");
    const Combater side = unit.CombatIdentify();
    HUD::SetValue<engine::Image>(
        &unit,
        [&unit, side, levelBadge](engine::Image* face) {
            const char* sprite = side == Combater::Enemy    ? "hp_red"
                                 : side == Combater::Player ? "hp_blue"
                                                            : "hp_yellow";
            if (auto s = SpriteDictionary::GetUISprite(sprite)) face->SetSprite(s);
            face->SetFillAmount(1.f);
            engine::Transform* parent = face->transform().parent();
            engine::Transform* level = parent ? parent->Find("level") : nullptr;
            if (!level) return;
            if (side == Combater::Third) {
                level->gameObject().SetActive(false);
                return;
            }
            if (!levelBadge) return;
            if (auto* badge = level->gameObject().GetComponent<engine::Image>())
                if (auto s = SpriteDictionary::GetUISprite(side == Combater::Player ? "bl" : "re")) badge->SetSprite(s);
            if (engine::Transform* text = level->Find("Text"))
                if (auto* label = text->gameObject().GetComponent<engine::Text>())
                    label->SetText(std::to_string(UnitProgression::Get().UnitLevel(unit.VO().ID)));
        },
        HpTag);
    if (engine::Transform* anchor = unit.HudPoint())
        HUD::SetTo3DPos<engine::Image>(&unit, anchor->position(), HpTag);
}

void BuildingHud::HpBar::Recycle(AUnit& unit) {
    if (shown_) HUD::Recycle<engine::Image>(&unit, HpTag);
    shown_ = false;
}

} // namespace KV
