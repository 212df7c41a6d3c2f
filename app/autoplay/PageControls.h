#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "app/autoplay/PageTurn.h"
#include "uikit/page/E_UITrigger.h"

namespace engine {
class GameObject;
}

namespace KV {

class UIBaseTrigger;
class WQUIPage;

// Small steps the page handlers share.
namespace PageControls {

// The object of the page's bound trigger of that name, or none.
engine::GameObject* TriggerObject(const WQUIPage& page, E_UITrigger name);
// Shown on the screen (itself and every parent active).
bool Shown(const engine::GameObject* go);
// What the object's trigger runs for a click: the game's own path of a tap.
void Click(const engine::GameObject* go);
// A tap on the object labelled "Page/name", whose fallback is the object's click.
PageTurn TapClick(const WQUIPage& page, const engine::GameObject* go, const std::string& name);
// The same for a bound trigger of the page; Pass when the page has none shown.
PageTurn TapTrigger(const WQUIPage& page, E_UITrigger name);
// A tap on the page's backdrop at `path`, anywhere it shows (the panel on it covers its
// middle); Wait while it does not show, so that nothing below the page is tapped.
PageTurn TapBackdrop(const WQUIPage& page, const char* path = "BG");
// Why a start that pays `cost` stamina is out of reach ("no stamina for <what> …"), or
// nothing when the stamina the player holds covers it: such a start only offers the
// stamina shop, and a player who does not buy stops there.
std::optional<std::string> ShortOfStamina(std::int32_t cost, std::string_view what);

} // namespace PageControls
} // namespace KV
