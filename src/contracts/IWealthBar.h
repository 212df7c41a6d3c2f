#pragma once
#include <cstdint>
#include <vector>

#include "engine/ui/Rect.h"

namespace engine {
class Transform;
} // namespace engine

namespace KV {

// The record kinds of the player's store (data/store/RecordType.h).
enum class RecordType : std::int32_t;

// What the battle, reward and lobby pages ask of the lobby's top pages: the wealth bar
// (UITop), the resource shortcut popup (UIShortcut) and the lobby's fly effect.
class IWealthBar {
public:
    using Types = std::vector<RecordType>;
    using Tags = std::vector<std::int32_t>;

    virtual ~IWealthBar() = default;

    // UITop shown with exactly these cells, in this order. `tags` is read in step with
    // `types` (empty: every tag 0). The first form sizes the cells by the alignment
    // (middle-centre: 750 / the number of types, else 187.5); the second by `count`
    // (750 / count) unless the alignment is middle-centre.
    virtual void ShowWealthBar(const Types& types, bool isBGOn, engine::TextAnchor anchor, const Tags& tags) = 0;
    virtual void ShowWealthBarCount(const Types& types, std::int32_t count, bool isBGOn, engine::TextAnchor anchor,
                                    const Tags& tags) = 0;
    // UITop.CloseBanner: slides the bar out, then closes it.
    virtual void CloseWealthBar() = 0;
    // UITop closed at once.
    virtual void HideWealthBar() = 0;
    // The scene node of the bar's cell of (type, tag), made hidden when missing: the
    // target of flying rewards. None while the bar cannot be built.
    virtual engine::Transform* WealthCell(RecordType type, std::int32_t tag) = 0;
    // UIShortcut shown on the board of `type` (Physical, Coin, Diamond); `showTip`
    // shows the stamina board's hint.
    virtual void OpenShortcut(RecordType type, bool showTip) = 0;
    // UILobby.FlyEffect: grants `value` of (type, tag 0) and flies its icon from `from`
    // to its cell; without the lobby page the amount is granted at once.
    virtual void FlyEffect(RecordType type, std::int32_t value, engine::Transform* from) = 0;
};

} // namespace KV
