#include <memory>

#include "data/tables/unit/UnitVO.h"
#include "ui/battle/call/UnitPortrait.h"
#include "ui/lobby/levelup/LobbyLevelUp.h"
#include "ui/lobby/shell/UILobby.h"

// The lobby page's level-up operations, called by the page itself, the wealth bar, the
// reward pages and the farm: they hand over to the page's level-up views.

namespace KV {

void UILobby::InitLevelUpView() {
    levelUp = std::make_unique<LobbyLevelUp>(*this);
    levelUp->Init();
}

void UILobby::RefreshLevelUp() {
    if (levelUp) levelUp->RefreshLevelUp();
}

void UILobby::RefreshLevelUp2() {
    if (levelUp) levelUp->RefreshLevelUp2();
}

void UILobby::RefreshLevelUpNode(std::int32_t unitId) {
    if (levelUp) levelUp->RefreshLevelUpNode(unitId);
}

void UILobby::ChangeHeroOrTroopView(bool hero) {
    if (levelUp) levelUp->ChangeHeroOrTroopView(hero);
}

void UILobby::RefreshHeroLevelView() {
    if (levelUp) levelUp->RefreshHeroLevelView();
}

void UILobby::SetUpgradeButtonStatus() {
    if (levelUp) levelUp->SetUpgradeButtonStatus();
}

std::string UILobby::GetUnitSpriteName(const UnitVO& unit) { return UnitPortrait::SpriteName(unit); }

std::string UILobby::GetUnitSpriteShowName(const UnitVO& unit) { return UnitPortrait::SpriteName(unit) + "_show"; }

} // namespace KV
