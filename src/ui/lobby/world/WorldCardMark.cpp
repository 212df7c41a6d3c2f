/*
 * Switches a card's mark between its shown and idle look. No flag is stored: the gradient's
 * enabled state is the record, which Switch writes and IsShown reads, so other code that toggles
 * the gradient also changes what SetShown does next.
 */
#include "ui/lobby/world/WorldCardMark.h"

#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Shadow.h"
#include "uikit/effect/UIGradient.h"

namespace KV {
namespace {

void Switch(engine::GameObject& mark, bool shown) {
    if (auto* animator = mark.GetComponent<engine::Animator>())
        animator->CrossFade(shown ? WorldCardMark::ShownState : WorldCardMark::IdleState, WorldCardMark::FadeTime);
    if (auto* gradient = mark.GetComponent<UIGradient>()) gradient->SetEnabled(!shown);
    if (auto* shadow = mark.GetComponent<engine::Shadow>()) shadow->SetEnabled(shown);
}

} // namespace

engine::GameObject* WorldCardMark::Find(const engine::Transform& card) {
    auto* gradient = card.gameObject().GetComponentInChildren<UIGradient>(true);
    return gradient ? &gradient->gameObject() : nullptr;
}

// A null mark, or one without a gradient, counts as not shown.
bool WorldCardMark::IsShown(const engine::GameObject* mark) {
    const auto* gradient = mark ? mark->GetComponent<UIGradient>() : nullptr;
    return gradient && !gradient->enabled();
}

void WorldCardMark::SetShown(engine::GameObject* mark, bool shown) {
    if (!mark) return;
    if (!shown) {
        engine::Transform& t = mark->transform();
        // Runs even when the mark is already idle, so the first child is hidden on every call with
        // false.
        if (t.childCount() > 0 && t.GetChild(0)->gameObject().activeSelf()) t.GetChild(0)->gameObject().SetActive(false);
        if (IsShown(mark)) Switch(*mark, false);
        return;
    }
    // Switching only on a change keeps repeated calls from restarting the fade.
    if (!IsShown(mark)) Switch(*mark, true);
}

} // namespace KV
