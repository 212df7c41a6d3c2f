/*
 * Turns objects of a page into taps for the handlers. TapTrigger and TapBackdrop look their object
 * up, check that it shows and build the turn through TapClick, whose fallback is Click. They
 * differ when nothing shows: the first passes, the second waits. ShortOfStamina stands apart and
 * reads the player's record.
 */
#include "app/autoplay/PageControls.h"

#include <fmt/format.h>

#include "data/store/RecordCentre.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "uikit/page/WQUIPage.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV::PageControls {

engine::GameObject* TriggerObject(const WQUIPage& page, E_UITrigger name) {
    UIBaseTrigger* trigger = page.Trigger(name);
    return trigger ? &trigger->gameObject() : nullptr;
}

bool Shown(const engine::GameObject* go) { return go && go->activeInHierarchy(); }

void Click(const engine::GameObject* go) {
    if (!go) return;
    // Handlers keep const pointers, but GetComponent and the click events are given a mutable
    // object.
    auto* object = const_cast<engine::GameObject*>(go);
    UIBaseTrigger* trigger = object->GetComponent<UIBaseTrigger>();
    if (!trigger) return;
    // Both events run, onClick first; an object without a trigger is left alone above.
    trigger->onClick.Invoke(object);
    trigger->onSilenceClick.Invoke(object);
}

PageTurn TapClick(const WQUIPage& page, const engine::GameObject* go, const std::string& name) {
    // On a page named UIReward, PackageCard gives the label UIReward/PackageCard. The fallback
    // holds the bare pointer, so the object must still exist when it runs.
    return PageTurn::Tap(go, page.name + "/" + name, [go] { Click(go); });
}

PageTurn TapTrigger(const WQUIPage& page, E_UITrigger name) {
    engine::GameObject* go = TriggerObject(page, name);
    if (!Shown(go)) return PageTurn::Pass();
    return TapClick(page, go, go->name());
}

PageTurn TapBackdrop(const WQUIPage& page, const char* path) {
    const engine::Transform* backdrop = page.transform() ? page.transform()->Find(path) : nullptr;
    if (!backdrop || !Shown(&backdrop->gameObject())) return PageTurn::Wait();
    PageTurn turn = TapClick(page, &backdrop->gameObject(), backdrop->gameObject().name());
    turn.anyPart = true;
    return turn;
}

std::optional<std::string> ShortOfStamina(std::int32_t cost, std::string_view what) {
    const std::int32_t stamina = RecordCentre::CheckRecord(RecordType::Physical, 0);
    // Holding exactly the cost is enough: a cost of 5 passes with 5 held, while 4 gives the
    // message.
    if (stamina >= cost) return std::nullopt;
    return fmt::format("no stamina for {} (it costs {}, the player holds {})", what, cost, stamina);
}

} // namespace KV::PageControls
