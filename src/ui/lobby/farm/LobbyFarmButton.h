#pragma once
#include <memory>
#include <string>
#include <utility>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Image;
} // namespace engine

namespace KV {

// The lobby's farm button: its face (open during the first hour after the harvest
// point, else closed with a red dot), its animator ("run" while farming, "alarm" once
// the farming period is over) and the progress background's alpha, checked once a
// second and redrawn only where something changed. It sees only the button's widgets
// and state, which stay on the lobby page; main thread only.
class LobbyFarmButton {
public:
    // What the button works on: the lobby page's farm widgets and their last state.
    struct View {
        engine::Ref<engine::Image>& face;
        engine::Ref<engine::GameObject>& redDot;
        engine::Ref<engine::Animator>& animator;
        engine::Ref<engine::Image>& background;
        qo_Timer::Handle& counter;
        bool& isInFirstStep;
        bool& isFarming;
        float& process;
        // The animator state last played ("run" or "alarm").
        std::string& state;
        // The page's life: the one-second check stops with the page.
        std::weak_ptr<int> alive;
    };

    explicit LobbyFarmButton(View view) : view_(std::move(view)) {}
    LobbyFarmButton(const LobbyFarmButton&) = delete;
    LobbyFarmButton& operator=(const LobbyFarmButton&) = delete;

    // Redraws the whole button from the farm and starts its one-second check.
    void RefreshFarmingRedDot();
    // The one-second check: redraws only what changed.
    void FarmingTick();

private:
    View view_;
};

} // namespace KV
