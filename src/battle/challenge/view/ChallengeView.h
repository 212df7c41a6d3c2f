#pragma once
#include "battle/core/view/BattleView.h"
#include "battle/core/view/ThemeLook.h"

namespace KV {

// What the challenge battle's look changes in the shared battle view: the camera's bloom
// and vignette per terrain theme are the challenge's own (wider bloom on the snow and
// desert themes, a faint vignette in the room), and a footprint's fade stage placed
// while the marks age is aged in the same frame, so a long frame runs several stages.
// Everything else (ambient light, shadows, the time flick, the screen flash, placement
// markers, grass, effects that follow units, merged terrain) is the shared view's.
class ChallengeView {
public:
    static constexpr ThemeLook::Table Look{{0.8f, 1.1f, 0.95f, 0.45f, 0.8f, 0.95f, 1.1f},
                                           {1.2f, 0.87f, 1.65f, 0.9f, 1.2f, 1.65f, 0.87f},
                                           {2.f, 5.25f, 5.5f, 1.5f, 2.f, 5.5f, 5.25f},
                                           {2.2f, 0.8f, 1.3f, 0.5f, 3.5f, 1.3f, 0.8f},
                                           {0.2f, 0.3f, 0.3f, 0.2f, 0.5f, 0.3f, 0.3f}};

    // Puts the challenge's rules into a manager's view; called once when it is made.
    static void Adapt(BattleView& view);
};

} // namespace KV
