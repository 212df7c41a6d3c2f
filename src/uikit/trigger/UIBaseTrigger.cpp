/*
 * Turns the toolkit's pointer and selection callbacks into calls on handler lists, raising the
 * list that takes only the object before the one that also takes the event data. Clicks alone need
 * a decision: OnClickTime, compared with the real-time clock, makes each one single or double.
 * Loading and copying touch only the double-click window, so a copy starts as never clicked.
 */
#include "uikit/trigger/UIBaseTrigger.h"

#include <nlohmann/json.hpp>

#include "core/hub/SingletonHub.h"
#include "core/media/AudioSystem.h"
#include "engine/core/Time.h"

namespace KV {

UIBaseTrigger::UIBaseTrigger(const UIBaseTrigger& other) : ComponentOf(other), ThroughTime(other.ThroughTime) {}

// A missing key leaves the present window unchanged.
void UIBaseTrigger::Load(const nlohmann::json& p) { ThroughTime = p.value("Throughtime", ThroughTime); }

UIBaseTrigger* UIBaseTrigger::Get(engine::GameObject* go) {
    return go ? go->GetOrAddComponent<UIBaseTrigger>() : nullptr;
}

// A double click leaves OnClickTime alone, so the window always runs from the last single click.
// With 0.5 s, clicks at 0, 0.2, 0.4 and 0.6 s come out as single, double, double, single.
void UIBaseTrigger::OnPointerClick(engine::PointerEventData& e) {
    if (e.dragging) return;
    const double now = engine::Time::realtimeSinceStartup();
    if (static_cast<double>(ThroughTime) > now - OnClickTime) {
        onDoubleClick.Invoke(go());
        onEvenDoubleClick.Invoke(go(), e);
        return;
    }
    OnClickTime = now;
    if (!onClick.Empty()) {
        onClick.Invoke(go());
        Singleton<AudioSystem>::Dock().PlayAudio(ClickSound, false, 0.f, AudioType::AE);
    }
    // Raised even when onClick is empty, so a handler on either of these lists alone reacts
    // without the click sound.
    onEvenClick.Invoke(go(), e);
    onSilenceClick.Invoke(go());
}

void UIBaseTrigger::OnPointerDown(engine::PointerEventData& e) {
    onDown.Invoke(go());
    onEvenDown.Invoke(go(), e);
}

void UIBaseTrigger::OnPointerEnter(engine::PointerEventData& e) {
    onEnter.Invoke(go());
    onEvenEnter.Invoke(go(), e);
}

void UIBaseTrigger::OnPointerExit(engine::PointerEventData& e) {
    onExit.Invoke(go());
    onEvenExit.Invoke(go(), e);
}

void UIBaseTrigger::OnPointerUp(engine::PointerEventData& e) {
    onUp.Invoke(go());
    onEvenUp.Invoke(go(), e);
}

void UIBaseTrigger::OnSelect(engine::BaseEventData& e) {
    onSelect.Invoke(go());
    onEvenSelect.Invoke(go(), e);
}

void UIBaseTrigger::OnDeselect(engine::BaseEventData& e) {
    onDeselect.Invoke(go());
    onEventDeselect.Invoke(go(), e);
}

void UIBaseTrigger::OnUpdateSelected(engine::BaseEventData& e) {
    onUpdateSelect.Invoke(go());
    onEvenUpdateSelect.Invoke(go(), e);
}

void UIBaseTrigger::ClearAllEvents() {
    for (VoidDelegate* d : {&onClick, &onDown, &onEnter, &onExit, &onUp, &onSelect, &onUpdateSelect, &onScroll,
                            &onDoubleClick})
        d->Clear();
    for (EventDelegate* d : {&onEvenClick, &onEvenDown, &onEvenEnter, &onEvenExit, &onEvenUp, &onEvenScroll,
                             &onEvenDoubleClick})
        d->Clear();
    onEvenSelect.Clear();
    onEvenUpdateSelect.Clear();
}

} // namespace KV
