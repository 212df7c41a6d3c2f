#include "ui/battle/hud/UIBattleSetter.h"

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace KV {

UIBattleSetter::UIBattleSetter()
    : TWQUIPage(UIType::Normal, UIMode::DoNothing, UICollider::Normal, UISType::Last, UIExceptable::False),
      compQualitySpriteNames{"comp_null", "comp_white", "comp_blue", "comp_purple", "comp_yellow"} {
    cannonSetMask = engine::LayerMask::Of(engine::LayerMask::GetMask({"Earth"}));
    hpGos.reserve(3);
}

UIBattleSetter::~UIBattleSetter() {
    if (BattleTimeTextTween) BattleTimeTextTween->Kill();
    if (slideIn_) slideIn_->Kill();
}

engine::GameObject* UIBattleSetter::Child(const std::string& path) const {
    engine::Transform* t = transform() ? transform()->Find(path) : nullptr;
    if (!t) engine::log::Error("[UI] UIBattleSetter: the template has no \"{}\".", path);
    return t ? &t->gameObject() : nullptr;
}

void UIBattleSetter::Awake(engine::GameObject* go) { WQUIPage::Awake(go); }

void UIBattleSetter::Active() { WQUIPage::Active(); }

void UIBattleSetter::Hide() { WQUIPage::Hide(); }

void UIBattleSetter::OnDeploy() {}

void UIBattleSetter::EnbleCallTroopFunc() {}

void UIBattleSetter::OnStartFight() {}

void UIBattleSetter::DisableTroopFunc() {}

void UIBattleSetter::SetTimeCount(std::int32_t) {}

void UIBattleSetter::ShowHP(std::int32_t) {}

void UIBattleSetter::ShowAccelerateButton() {}

void UIBattleSetter::CloseAccelerateButton() {}

void UIBattleSetter::ShowCapitulateGameBtn(bool) {}

void UIBattleSetter::PushTreasuerBoxStruff(std::int32_t, std::int32_t, const engine::Vector3&) {}

void UIBattleSetter::ReleaseTreasuerBoxStruff() {}

void UIBattleSetter::FightClick() {}
void UIBattleSetter::MagicClick() {}
void UIBattleSetter::PauseClick() {}
void UIBattleSetter::AccelerateClick() {}
void UIBattleSetter::DecelerateClick() {}
void UIBattleSetter::CapitulateClick() {}
void UIBattleSetter::ShowTitle() {}
void UIBattleSetter::RunShellGuides() {}
void UIBattleSetter::StartFirstMountGuide() {}
void UIBattleSetter::PlaceAtWorldPoint(engine::RectTransform&, const engine::Vector3&) {}

} // namespace KV
