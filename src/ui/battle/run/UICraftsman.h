#pragma once
#include <cstdint>
#include <memory>

#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Text;
class Tween;
class ToggleGroup;
} // namespace engine

namespace KV {

// The craftsman stop of a run: repair the camp by one life point, or take a
// unit-package reward on the reward page. Either option completes the node and goes
// back to the run map; coming back from the reward page without a choice reopens this
// page with the node's offer recorded.
class UICraftsman : public TWQUIPage<UICraftsman> {
public:
    static constexpr float OptionDelay = 0.2f;
    static constexpr float PanelTime = 0.3f;

    UICraftsman();
    ~UICraftsman() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // The two options' clicks.
    void OnRecoveryHp();
    void OnRewardOption();
    // An option was chosen during this showing.
    bool chosen() const { return chosen_; }

    engine::Ref<engine::Text> Title;
    engine::Ref<engine::Text> Function01_Name;
    engine::Ref<engine::Text> Function01_Dis;
    engine::Ref<engine::GameObject> Num;
    engine::Ref<engine::Text> f1_from;
    engine::Ref<engine::Text> f1_to;
    engine::Ref<engine::Text> Function02_Name;
    engine::Ref<engine::Text> Function02_Dis;
    engine::Ref<engine::ToggleGroup> ToggleGroup;
    engine::Ref<engine::GameObject> panel;
    std::shared_ptr<engine::Tween> panelTween;
    // Life points of the pending repair: 1 while a repair is pending, else 0.
    std::int32_t recoveryHp = 0;

private:
    // The node done: the panel closes and the run map shows again.
    void CompleteNode(bool closeThisPage);
    void SetTogglesOff();

    // An option was chosen during this showing.
    bool chosen_ = false;
};

} // namespace KV
