#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "data/store/RecordType.h"
#include "data/tables/drop/DropDetailVO.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Tween;
} // namespace engine

namespace KV {

struct StageReachVO;

// The popup of the progress rewards: the chain of stage-reach rewards, of which the
// save counts how many were claimed. It shows the next reward with a fresh roll of its
// items and, once the player's furthest progress has reached its world and stage,
// claims it plainly or doubled after a rewarded video; a claim grants and saves at once
// and moves the chain on by exactly one. The lobby's reward-box marker follows what
// the page shows. Main thread only.
class UIWorldReward : public TWQUIPage<UIWorldReward> {
public:
    static constexpr std::int32_t AdOnText = 900403;
    static constexpr std::int32_t AdOffText = 900117;
    static constexpr float GrowTime = 0.2f;
    static constexpr float ButtonDelay = 0.15f;
    static constexpr float ButtonGrowTime = 0.15f;
    static constexpr float ShrinkTime = 0.3f;
    static constexpr const char* AdPlacement = "WorldReward";

    UIWorldReward();
    ~UIWorldReward() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Shows `reachReward` (none: the chain is exhausted) with a new roll of its items;
    // `isDisplay` is whether it is reached, and so claimable.
    void RefreshStageReachReward(const StageReachVO* reachReward, bool isDisplay);
    // Fills the item row from `drops`.
    void ShowDropItems();
    void SetAdBtnState(bool isActive);
    // The record a drop detail's reward type grants; None (with a warning) for others.
    static RecordType TranslateType(std::int32_t rewardType);
    // The shown reward plainly, and the request for the doubled claim.
    void OnClaim();
    void OnClaimByVideo();
    // Shrinks the panel and closes the page.
    void Close();

    engine::Ref<engine::Transform> rewardTf;
    std::vector<DropDetailVO> drops;
    engine::Ref<engine::GameObject> rewardItemGo;
    engine::Ref<engine::Transform> rewardTfcon;
    engine::Vector2 oldSize{0.f};
    engine::Vector2 newSize{92.f, 92.f};
    engine::Vector2 oldPos{0.f};
    engine::Vector2 newPos{0.f, 23.8f};

private:
    // Grants every shown item `multiple` times, saves, and shows the next reward.
    void Claim(std::int32_t multiple, bool refreshLevelBoxes);
    void Keep(std::shared_ptr<engine::Tween> tween);
    void SetTopInput(bool on);

    std::int32_t shownId_ = 0;
    bool shownReached_ = false;
    bool closing_ = false;
    std::vector<std::shared_ptr<engine::Tween>> tweens_;
};

} // namespace KV
