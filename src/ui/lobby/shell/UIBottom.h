#pragma once
#include <vector>

#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "uikit/page/WQUIPage.h"

namespace KV {

// A bottom tab bar: tabs with an icon, a caption, a lock sign and a red dot, and a
// slider mark under the selected tab. Selecting a tab widens it, enlarges its icon,
// shows its caption and moves the slider; the bar changes no other page. The first
// tab is locked while the furthest world is below the mall's unlock world.
class UIBottom : public TWQUIPage<UIBottom> {
public:
    static constexpr float SlideInTime = 0.2f;
    static constexpr float SliderOffset = 3.5f;

    UIBottom();
    ~UIBottom() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Greys and locks tab `index` (its lock sign shown, its trigger off); -1 locks none.
    void LockBtn(int index);
    void RefreshBtnRedDot(int index, bool show);
    void SetMenuIndex(int index);
    // The number of tabs (the menu's children but the last).
    int TabCount() const;

    engine::Ref<engine::Transform> menu;
    engine::Ref<engine::Transform> menuPanel;
    int curMenu = 2;
    float slideTime = 0.3f;
    engine::Vector2 startPos{0.f, -300.f};
    float sliderWidth = 0.f;

private:
    std::vector<engine::TweenPtr> tweens_;
    engine::TweenPtr panelTween_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
