#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/hub/ASingleton.h"
#include "data/store/RecordType.h"
#include "engine/ui/Rect.h"

namespace engine {
class Transform;
} // namespace engine

namespace KV {

// What the battle pages ask of the lobby's pages, which live in the library above
// them: the wealth bar (UITop), the resource shortcut popup (UIShortcut) and the
// lobby's fly effect. The lobby library fills these in at start; a link left empty
// is skipped (the headless game and most tests run without the lobby's pages).
class LobbyLinks : public TSingleton<LobbyLinks> {
public:
    using Action = std::function<void()>;
    using Types = std::vector<RecordType>;
    using Tags = std::vector<std::int32_t>;

    // UITop shown with exactly these cells, in this order. `tags` is read in step with
    // `types` (empty: every tag 0). The first form sizes the cells by the alignment
    // (middle-centre: 750 / the number of types, else 187.5); the second by `count`
    // (750 / count) unless the alignment is middle-centre.
    std::function<void(const Types& types, bool isBGOn, engine::TextAnchor anchor, const Tags& tags)> ShowWealthBar;
    std::function<void(const Types& types, std::int32_t count, bool isBGOn, engine::TextAnchor anchor,
                       const Tags& tags)>
        ShowWealthBarCount;
    // UITop.CloseBanner: slides the bar out, then closes it.
    Action CloseWealthBar;
    // UITop closed at once.
    Action HideWealthBar;
    // The scene node of the bar's cell of (type, tag), made hidden when missing: the
    // target of flying rewards. None while the bar cannot be built.
    std::function<engine::Transform*(RecordType type, std::int32_t tag)> WealthCell;
    // UIShortcut shown on the board of `type` (Physical, Coin, Diamond); `showTip`
    // shows the stamina board's hint.
    std::function<void(RecordType type, bool showTip)> OpenShortcut;
    // UILobby.FlyEffect: grants `value` of (type, tag 0) and flies its icon from
    // `from` to its cell. Callers grant the amount themselves while it is empty.
    std::function<void(RecordType type, std::int32_t value, engine::Transform* from)> FlyEffect;

    static void Run(const Action& action) {
        if (action) action();
    }
};

} // namespace KV
