#include <string>

#include "battle/combat/CombatBattle.h"
#include "battle/units/base/AUnit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"
#include "ui/framework/hud/HUD.h"
#include "ui/framework/hud/UIHud.h"
#include "ui/framework/page/WQUIPage.h"

namespace KV {

namespace {
constexpr const char* StarTag = "UnitStarView";
} // namespace

void AUnit::ShowStarUI() {
    // A missing HUD page or template leaves the unit without the view.
    UIHud* hud = WQUIPage::GetPage<UIHud>();
    if (!hud || !hud->StarView.get()) return;
    HUD::Register<engine::Transform>(this, hud->StarView.get(), StarTag, UIHud::Self);
    starShown_ = true;
    const std::int32_t star = StarLevel;
    HUD::SetValue<engine::Transform>(
        this,
        [star](engine::Transform* view) {
            if (view->childCount() == 0) return;
            engine::Transform* stars = view->GetChild(0);
            for (int i = 0; i < stars->childCount(); ++i) {
                engine::GameObject& child = stars->GetChild(i)->gameObject();
                child.SetActive(i == star);
                for (engine::Text* text : child.GetComponentsInChildren<engine::Text>(true))
                    text->SetText(std::to_string(star + 1));
            }
        },
        StarTag);
    FollowStarUI();
}

void AUnit::HideStarUI() {
    if (starShown_) HUD::Recycle<engine::Transform>(this, StarTag);
    starShown_ = false;
}

void AUnit::FollowStarUI() {
    if (starShown_ && hudTF_) HUD::SetTo3DPos<engine::Transform>(this, hudTF_->position(), StarTag);
}

glm::vec2 AUnit::GetHPIconSize() const {
    constexpr float Height = 11.f;
    if (vo_.Boss == 1) return {100.f, Height};
    const IBattleManager* manager = CombatBattle::Manager();
    if (!manager) return {30.f, Height};
    const std::vector<std::int32_t>& levels = manager->HpLevelVals();
    if (levels.empty()) return {30.f, Height};
    const std::int32_t hp = hasAttr_ ? curAttr_->HP() : vo_.HP;
    if (hp < levels[0]) return {30.f, Height};
    if (levels.size() < 2 || hp < levels[1]) return {45.f, Height};
    return {60.f, Height};
}

} // namespace KV
