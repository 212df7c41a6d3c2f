/*
 * Switches a unit's skin renderers between shadow styles and shows the blob shadow for the Simple
 * style only. Adopt runs when the unit gets a scene object and resets the state; TurnShadowMode
 * then applies styles to it. The current style is recorded only after at least one skin renderer
 * was changed, so a call that found none can be repeated.
 */
#include "battle/units/base/parts/UnitShadows.h"

#include "battle/units/base/AUnit.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Transform.h"

namespace KV {

namespace {
constexpr float ShadowLift = 0.1f;

void PlaceBlobShadow(engine::GameObject* shadow, float height) {
    if (!shadow) return;
    shadow->SetActive(true);
    const glm::vec3 p = shadow->transform().position();
    // Only the height changes: 2 puts the blob at y = 2.1, just above the ground it is given.
    shadow->transform().SetPosition({p.x, height + ShadowLift, p.z});
}
} // namespace

void UnitShadows::TurnShadowMode(ShadowCasterMode shadowCasterMode, std::optional<float> data, std::int32_t allowed) {
    // Lets a unit already in Simple style move its blob to a new height, since the test below
    // returns for an unchanged style. It does not depend on `allowed`.
    if (data && shadowCasterMode == ShadowCasterMode::Simple && curShadowCasterMode_ == ShadowCasterMode::Simple) {
        lowPloyShadowOffset_ = *data;
        PlaceBlobShadow(lowPolyShadow_, lowPloyShadowOffset_);
    }
    const auto bits = static_cast<std::int32_t>(shadowCasterMode);
    engine::GameObject* go = unit_.GO();
    // Styles are bits: a style of value 2 against an `allowed` of 5 (4 + 1) shares none and is
    // refused.
    if (!go || (bits & allowed) == 0 || shadowCasterMode == curShadowCasterMode_) return;

    bool any = false;
    for (engine::Renderer* renderer : go->GetComponentsInChildren<engine::Renderer>(true)) {
        engine::GameObject& owner = renderer->gameObject();
        // Any object with "skin" somewhere in its name counts, in lower case only; other renderers
        // keep their shadows and layer.
        if (owner.name().find("skin") == std::string::npos) continue;
        any = true;
        const bool realTime = shadowCasterMode == ShadowCasterMode::RealTime;
        renderer->castShadows = realTime;
        renderer->receiveShadows = realTime;
        const char* layer = shadowCasterMode == ShadowCasterMode::Projector ? "Unit"
                            : realTime                                     ? "UnitRealShadow"
                                                                           : "UnitNoShadow";
        // A layer name that yields a negative index leaves the object on its old layer, though its
        // shadow flags have changed.
        if (const int index = engine::LayerMask::NameToLayer(layer); index >= 0) owner.SetLayer(index);
    }
    if (!any) return;
    if (shadowCasterMode == ShadowCasterMode::Simple) {
        // Without a height the blob is placed for ground at 0.
        lowPloyShadowOffset_ = data.value_or(0.f);
        PlaceBlobShadow(lowPolyShadow_, lowPloyShadowOffset_);
    } else if (lowPolyShadow_) {
        lowPolyShadow_->SetActive(false);
    }
    curShadowCasterMode_ = shadowCasterMode;
}

void UnitShadows::Adopt() {
    engine::Transform* root = unit_.TF();
    engine::Transform* shadow = root ? root->FindDeep("SimpleShadow") : nullptr;
    lowPolyShadow_ = shadow ? &shadow->gameObject() : nullptr;
    if (lowPolyShadow_) lowPolyShadow_->SetActive(false);
    // Back to None, so the first style asked of the new object is not mistaken for the current one
    // and skipped.
    curShadowCasterMode_ = ShadowCasterMode::None;
}

} // namespace KV
