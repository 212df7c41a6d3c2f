#pragma once
#include <memory>
#include <vector>

#include "tutorial/DialogueVO.h"
#include "tutorial/GuideKey.h"
#include "tutorial/GuideStep.h"

namespace KV {

// The steps of the guides, each a plan of GuideStep (see Guides.h for their chains).

// The call-troop button of the battle setter page.
class SummonBeginGuideNode : public GuideStep {
public:
    explicit SummonBeginGuideNode(engine::GameObject* target)
        : GuideStep(target, {.raiseOnEnter = GuideKey::FirstSummon, .text = 949014, .textAt = {5.f, 5.f}}) {}
};

// The call-unit page's mark: a hint text above the page, no hand.
class SummonGuideNode : public GuideStep {
public:
    explicit SummonGuideNode(engine::GameObject* target)
        : GuideStep(target, {.raiseOnEnter = GuideKey::FirstSummon,
                             .hand = false,
                             .text = 949012,
                             .textAt = {-4.f, -4.f},
                             .textCanvas = 1001}) {}
};

// The call-unit page's close button: only the mask.
class CloseSummonGuideNode : public GuideStep {
public:
    explicit CloseSummonGuideNode(engine::GameObject* target)
        : GuideStep(target, {.hand = false, .closeOnExit = false}) {}
};

class OpenLevelUpViewGuideNode : public GuideStep {
public:
    explicit OpenLevelUpViewGuideNode(engine::GameObject* target)
        : GuideStep(target, {.raiseOnEnter = GuideKey::FirstLevel, .block = true, .text = 949005, .textAt = {0.f, 4.f}}) {}
};

class EnterLevelUpViewGuideNode : public GuideStep {
public:
    explicit EnterLevelUpViewGuideNode(engine::GameObject* target)
        : GuideStep(target, {.block = true, .delayHand = true, .delayMask = true}) {}
};

class LevelUpViewGuideNode : public GuideStep {
public:
    explicit LevelUpViewGuideNode(engine::GameObject* target)
        : GuideStep(target, {.block = true, .delayHand = true, .delayMask = true}) {}
};

class OpenChallengeViewNode : public GuideStep {
public:
    explicit OpenChallengeViewNode(engine::GameObject* target)
        : GuideStep(target, {.raiseOnEnter = GuideKey::FirstChallenge,
                             .block = true,
                             .delayHand = true,
                             .text = 949006,
                             .textAt = {0.f, 4.f}}) {}
};

class ChallengeNode : public GuideStep {
public:
    explicit ChallengeNode(engine::GameObject* target)
        : GuideStep(target, {.block = true,
                             .delayHand = true,
                             .delayMask = true,
                             .text = 949007,
                             .textAt = {0.f, 4.f},
                             .setOnShow = GuideKey::FirstChallenge}) {}
};

class BeginBattingGuideNode : public GuideStep {
public:
    explicit BeginBattingGuideNode(engine::GameObject* target) : GuideStep(target, {}) {}
};

class OpenMallGuideNode : public GuideStep {
public:
    explicit OpenMallGuideNode(engine::GameObject* target)
        : GuideStep(target, {.log = "Guide: tap the lobby's mall button", .raiseOnExit = GuideKey::FirstOpenMall}) {}
};

class OpenMallBoxGuideNode : public GuideStep {
public:
    explicit OpenMallBoxGuideNode(engine::GameObject* target)
        : GuideStep(target, {.delayHand = true,
                             .delayMask = true,
                             .log = "Guide: tap the mall's open-chest button",
                             .raiseOnExit = GuideKey::FirstOpenMall}) {}
};

class OpenMallBoxViewGuideNode : public GuideStep {
public:
    explicit OpenMallBoxViewGuideNode(engine::GameObject* target)
        : GuideStep(target, {.delayMask = true, .log = "Guide: tap the mall's chest button", .raiseOnExit = GuideKey::FirstOpenMall}) {}
};

// The dialogue of the first battle: a bubble per line over the units of the line-up;
// the bubble's last click closes the page, and the beginning-battle guide is watched on
// the next tick. Without lines the step shows nothing and completes on the next tick.
class DialogueGuideNode : public GuideNode {
public:
    static constexpr int LineText = 900403;

    DialogueGuideNode(engine::GameObject* target, std::vector<DialogueVO> lines);
    ~DialogueGuideNode() override;

    std::vector<DialogueVO> lines;

    void SetMark(Guidance* mask) override;
    void Enter() override;
    void Exit() override;
    // The lines of the current battle: one per military unit id of the player's line-up
    // that has a live unit on the field, placed at `position`.
    static std::vector<DialogueVO> BattleLines(engine::Vector3 position);

protected:
    void OnClear() override;

private:
    qo_Timer::Handle nextHandle_;
    bool shown_ = false;
    // The overlay page keeps the close action past this step's life: it checks this.
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

// A held press on a scene object (the press guide).
class PressAccGuideNode0 : public GuideNode {
public:
    explicit PressAccGuideNode0(engine::GameObject* target)
        : GuideNode(target, GuideNodeType::SceneObj, GuideNodeOperateType::Press) {}
    void Enter() override;
    void Exit() override;
};

} // namespace KV
