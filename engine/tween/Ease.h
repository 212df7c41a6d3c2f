#pragma once
#include <string_view>

namespace engine {

// Easing curves: each maps the linear progress 0..1 of a tween to the eased one.
// The default of every tween is OutQuad.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    // Flashes: `overshoot` is the number of flashes (an odd count ends at the end value).
    Flash, InFlash, OutFlash, InOutFlash,
};

inline constexpr float DefaultOvershoot = 1.70158f;

// The eased progress at `t` (0..1). `overshoot` is the back curves' overshoot, the
// elastic curves' amplitude (at least 1) and the flash count; `period` is the elastic
// period (0: 0.3).
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot, float period = 0.f);

// "OutBack" -> Ease::OutBack; false for an unknown name.
bool EaseFromName(std::string_view name, Ease& out);

} // namespace engine
