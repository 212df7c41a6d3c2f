#include "app/autoplay/PageControls.h"
#include "app/autoplay/PageHandlers.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "uikit/page/WQUIPage.h"

namespace KV {
namespace {

engine::GameObject* Part(WQUIPage& page, const char* path) {
    engine::Transform* at = page.transform() ? page.transform()->Find(path) : nullptr;
    return at ? &at->gameObject() : nullptr;
}

} // namespace

PageTurn WorldRewardHandler::Next(WQUIPage& page) {
    // The claim button shows only while the reward on the page is reached; after a claim
    // the page shows the next reward of the chain.
    if (engine::GameObject* claim = Part(page, "RewardPanel/Content/Button/NormalBtn"); PageControls::Shown(claim))
        return PageControls::TapClick(page, claim, claim->name());
    // Held while the page is in charge, so that nothing below it is tapped.
    return PageControls::TapBackdrop(page);
}

} // namespace KV
