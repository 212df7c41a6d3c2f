#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/rewards/reward/UIReward.h"

namespace KV {

PageTurn RewardHandler::Next(WQUIPage& page) {
    auto& reward = static_cast<UIReward&>(page);
    using PageControls::Shown;
    // A package's choice: a card that can be taken, then the confirmation.
    if (Shown(reward.PackagePanel.get())) return package_.Next(reward);
    if (!Shown(reward.MainPanel.get())) return PageTurn::Wait();
    // The first main option shown: wealth is taken at once, a package opens its choice.
    // The paid and the advertised extras of the page are left alone.
    for (const UIReward::MainOption& option : reward.RewardMainActionItems) {
        engine::GameObject* go = option.Value.get();
        engine::Transform* button = go ? go->transform().Find("Button") : nullptr;
        if (button && Shown(&button->gameObject()))
            return PageControls::TapClick(page, &button->gameObject(), "MainOption");
    }
    return PageTurn::Wait();
}

} // namespace KV
