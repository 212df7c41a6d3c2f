/*
 * Animates a background image through its material, with one process-wide state behind the
 * instances. OnEnable seeds the shared angle from the material and has the fit values written a
 * frame later. In Update the first instance of a frame steps the state and sets isExecuted, the
 * rest return at once, and LateUpdate clears the flag for the next frame.
 */
#include "uikit/effect/UIAddMove.h"

#include <nlohmann/json.hpp>

#include "core/helpers/CosmeticRandom.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Model.h"
#include "engine/core/Time.h"
#include "engine/resources/Sprite.h"

namespace KV {

using engine::Vector4;

UIAddMove::SharedState& UIAddMove::Shared() {
    static SharedState state;
    return state;
}

void UIAddMove::Load(const nlohmann::json& p) { AutoChangeColor = p.value("AutoChangeColor", AutoChangeColor); }

void UIAddMove::Awake() {
    image = GetComponent<engine::Image>();
    Material = image.get() ? image->material() : nullptr;
}

void UIAddMove::OnEnable() {
    auto& s = Shared();
    if (!s.isSetFitRate) {
        // The callback runs on a later frame, when this component may be gone, so it holds a Ref
        // and checks it instead of capturing the raw pointer.
        engine::Ref<UIAddMove> self(this);
        qo_Timer::NextFrameExecute([self] {
            if (auto* move = self.get()) move->SetAddMoveFitRate();
        });
        s.isSetFitRate = true;
    }
    if (!Material) return;
    Material->SetFloat("_Speed", CosmeticRandom::Stream().Range(0, 2) == 1 ? 10.f : -10.f);
    s.angle = Material->GetFloat("_Angle");
    // An angle outside the open range -0.4 to -0.1 restarts at -0.4: a material angle of 0 becomes
    // -0.4, while -0.25 is kept.
    if (s.angle >= -0.1f || s.angle <= -0.4f) s.angle = -0.4f;
}

void UIAddMove::SetAddMoveFitRate() {
    if (!Material) return;
    float xMin = 0.f, yMin = 0.f, xMax = 1.f, yMax = 1.f;
    // This default ratio stands when there is no sprite or one of the aspects below comes out as
    // 0.
    double ratio = 1.0 / 1.7765957;
    auto* img = image.get();
    if (img && img->sprite()) {
        const auto& sprite = *img->sprite();
        if (sprite.texture && sprite.texture->width() > 0 && sprite.texture->height() > 0) {
            float w = static_cast<float>(sprite.texture->width());
            float h = static_cast<float>(sprite.texture->height());
            xMin = sprite.rect.x / w;
            yMin = sprite.rect.y / h;
            // In rect, z and w are added to x and y as width and height, which turns pixels into
            // texture fractions.
            xMax = (sprite.rect.x + sprite.rect.z) / w;
            yMax = (sprite.rect.y + sprite.rect.w) / h;
        }
        double uvAspect = xMax > xMin ? static_cast<double>(yMax - yMin) / (xMax - xMin) : 0.0;
        double pixelAspect = sprite.width() > 0.f ? static_cast<double>(sprite.height()) / sprite.width() : 0.0;
        // When the sprite's size equals its rect, this is texture width over height: 100x50 in a
        // 1000x500 texture gives 1 / 0.5 = 2.
        if (uvAspect > 0.0 && pixelAspect > 0.0) ratio = uvAspect / pixelAspect;
    }
    Material->SetFloat("YUPBorder", yMax);
    Material->SetFloat("YDOWNBorder", yMin);
    Material->SetFloat("FixRate", static_cast<float>(static_cast<double>(Model::ScreenFitRate()) / 0.8214286 / ratio));
    Material->SetFloat("_AddPicSize", 0.4f);
}

Vector4 UIAddMove::CycleColor(float position) {
    const auto& stops = Shared().mainScrollColors;
    const int n = static_cast<int>(stops.size());
    const float s = 1.f / static_cast<float>(n);
    int i = 0;
    float t = position;
    // With four stops a segment is 0.25 long. Position 0.6 leaves t at 0.1 and i at 2, so the
    // result is 40% of the way from the third stop to the fourth. Past 0.75 the last colour is
    // held.
    while (t > s) {
        t -= s;
        ++i;
    }
    if (i < n - 1) return glm::mix(stops[static_cast<std::size_t>(i)], stops[static_cast<std::size_t>(i + 1)], t / s);
    return stops[static_cast<std::size_t>(n - 1)];
}

void UIAddMove::Update() {
    auto& s = Shared();
    if (s.isExecuted) return;
    // The angle moves on every 31st step of the shared counter, not by elapsed time, so its speed
    // follows the frame rate.
    if (++s.x > 30) {
        s.x = 0;
        s.angle += s.angleStep;
        if (Material) Material->SetFloat("_Angle", s.angle);
    }
    // The direction turns after the step, so the angle may pass a limit slightly before it comes
    // back.
    if (s.angle >= -0.1f)
        s.angleStep = -0.0001f;
    else if (s.angle <= -0.4f)
        s.angleStep = 0.0001f;
    s.isExecuted = true;

    // The instance that claimed the frame decides here with its own AutoChangeColor whether the
    // shared colour position moves.
    if (!AutoChangeColor) return;
    if (s.autoChangeColorPosition > 1.f) {
        s.autoChangeColorPosition = 1.f;
        s.autoChangeColorModifySign = -0.1f;
    } else if (s.autoChangeColorPosition < 0.f) {
        s.autoChangeColorPosition = 0.f;
        s.autoChangeColorModifySign = 0.1f;
    }
    // At 0.1 per second a sweep from 0 to 1 takes 10 seconds. The limits are tested before this
    // addition, so the position can overshoot 1 for a frame, which CycleColor answers with the
    // last stop.
    s.autoChangeColorPosition += s.autoChangeColorModifySign * engine::Time::deltaTime();
    if (Material) Material->SetColor("_Color", CycleColor(s.autoChangeColorPosition));
}

} // namespace KV
