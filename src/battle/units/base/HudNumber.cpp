#include "battle/units/base/HudNumber.h"

#include "battle/combat/ASkill.h"
#include "battle/units/base/AUnit.h"
#include "contracts/UnitInterActiveObject.h"
#include "core/define/Define.h"
#include "core/helpers/RandomHelper.h"
#include "engine/ui/Text.h"
#include "ui/framework/hud/HUD.h"
#include "ui/framework/hud/UIHud.h"

namespace KV {

namespace {
constexpr float NumberLife = 0.5f;
const glm::vec3 NumberRise{0.f, 2.f, 0.f};
} // namespace

void HudNumber::Show(const std::string& text, const glm::vec3& at, engine::Ease moveEase, engine::Ease flexEase,
                     const char* tag) {
    using Setting = Define::Setting;
    const glm::vec3 start(Setting::DamageHUDFlxStart);
    const float spread = RandomHelper::RandomFloat(Setting::DamageHUDFlxRandomLeft, Setting::DamageHUDFlxRandomRight);
    const glm::vec3 end = glm::vec3(Setting::DamageHuDFlxEnd) + glm::vec3(spread, spread, 0.f);
    HUD::ShowPublicHud3D<engine::Text>(text, at, NumberRise, moveEase, start, end, flexEase, NumberLife, UIHud::Self,
                                       tag);
}

void HudNumber::Show(const AUnit& unit, std::int32_t value, const glm::vec3& offset, engine::Ease moveEase,
                     engine::Ease flexEase, const char* tag) {
    Show(std::to_string(value), unit.Position() + offset, moveEase, flexEase, tag);
}

const char* HudNumber::DamageTag(const UnitInterActiveObject* hit, const ASkill* skill) {
    if (hit && hit->IsHeroSkill) return HeroSkillDamage;
    if (skill && skill->affiliation == AffiliationDeploy::Player) return MasterDamage;
    return MonsterDamage;
}

} // namespace KV
