#pragma once
#include <cstdint>
#include <string>

#include "contracts/BattleType.h"

namespace KV {

class IBattleController;
class IBattleManager;
class IBattleModel;

// What the battle HUD's buttons and skills ask of the running battle and the pages
// around them: the current battle model, its manager and controller (none while no
// battle runs), the tag of its records, a language text, and the tutorial overlay
// closed when it is shown.
namespace HudBattle {

IBattleModel* Battle();
IBattleManager* Manager();
IBattleController* Controller();
// The battle type as the tag of the battle's records; 0 without a battle.
std::int32_t BattleTag();
bool IsBattleOf(BattleType type);
std::string Language(std::int32_t textId);
// Closes the HUD's own tutorial overlay; the overlay of a screen guide under way stays
// (its hand and text point at the step a person has still to take, and the guide's
// steps close it).
void CloseGuideWhenShown();

} // namespace HudBattle
} // namespace KV
