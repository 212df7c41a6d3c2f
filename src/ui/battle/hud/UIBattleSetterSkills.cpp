#include "ui/battle/hud/UIBattleSetter.h"

namespace KV {

// The hero skill, the stage skill and the deliver-buff effects on the unit buttons.

void UIBattleSetter::SetHeroSkillButton(engine::GameObject*, bool) {}

void UIBattleSetter::SetSkillCdView(std::int32_t, float, float) {}

void UIBattleSetter::HeroSkillDeliver(engine::GameObject*) {}

void UIBattleSetter::AutoFreedSkill() {}

void UIBattleSetter::StageSkillDeliver(engine::GameObject*) {}

void UIBattleSetter::ADStageSkillDeliver(engine::GameObject*) {}

void UIBattleSetter::ADStageSkillDeliverForbiden(engine::GameObject*) {}

void UIBattleSetter::SetAdBtnState(bool) {}

void UIBattleSetter::CreatDeliverBuffEFXs() {}

void UIBattleSetter::DestroyDeliverBuffEFX(std::int32_t) {}

void UIBattleSetter::DestroyAllDeliverBuffEFX() {}

void UIBattleSetter::AutoFreedSkillToggle(engine::GameObject*) {}

void UIBattleSetter::PrepareHeroSkillFace(engine::GameObject*, AUnit*) {}

void UIBattleSetter::ArmStageSkill(engine::GameObject*, const UnitVO&) {}

void UIBattleSetter::RegisterSkillCallbacks() {}

void UIBattleSetter::ReleaseSkillCallbacks() {}

void UIBattleSetter::DeliverSkillGuide() {}

} // namespace KV
