/*
 * Turns a hit point ratio into the fill of a HUD bar image: the ratio is clamped, then the image
 * found by owner and tag either takes it at once or slides to it from its present fill.
 */
#include "presentation/HpBarFill.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "uikit/hud/HUD.h"

namespace KV {

std::optional<float> HpBarFill::SlideTime(float ratio) {
    if (ratio > 0.9f) return std::nullopt;
    return ratio <= 0.0001f ? 0.2f : 0.3f;
}

void HpBarFill::Set(std::uint64_t owner, const std::string& tag, float ratio) {
    // A killing hit leaves the hit points below 0: the bar slides to empty, not past it.
    ratio = std::clamp(ratio, 0.f, 1.f);
    HUD::SetValue<engine::Image>(
        owner,
        [ratio](engine::Image* face) {
            const std::optional<float> time = SlideTime(ratio);
            if (!time) {
                face->SetFillAmount(ratio);
                return;
            }
            // The tween may outlive the bar, so each step checks the object reference before it
            // touches the raw image pointer.
            engine::Ref<engine::GameObject> owner(&face->gameObject());
            engine::Tweens::Float(face->fillAmount(), ratio, *time, [owner, face](float v) {
                if (owner.get()) face->SetFillAmount(v);
            });
        },
        tag);
}

} // namespace KV
