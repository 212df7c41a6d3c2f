/*
 * Answers the HUD's questions about the running battle by reading Model::Battle() on every call,
 * so nothing is cached here and a change of battle shows at the next call. Without a battle the
 * pointers are null and the type test is false for every type.
 */
#include "ui/battle/hud/HudBattle.h"

#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "tutorial/GuideCode.h"
#include "tutorial/GuideSystem.h"
#include "tutorial/UIGuide.h"
#include "uikit/page/WQUIPage.h"

namespace KV::HudBattle {

IBattleModel* Battle() { return Model::Battle(); }
// Callers must test the result, since it is null between battles.
IBattleManager* Manager() { return Battle() ? Battle()->Manager() : nullptr; }
IBattleController* Controller() { return Battle() ? Battle()->Controller() : nullptr; }
std::int32_t BattleTag() { return Battle() ? static_cast<std::int32_t>(Battle()->BattleType()) : 0; }
bool IsBattleOf(BattleType type) { return Battle() && Battle()->BattleType() == type; }

std::string Language(std::int32_t textId) {
    return Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(textId);
}

void CloseGuideWhenShown() {
    if (GuideSystem::Running() != GuideCode::None) return;
    if (WQUIPage::GetPageStatus<UIGuide>()) WQUIPage::ClosePage<UIGuide>();
}

} // namespace KV::HudBattle
