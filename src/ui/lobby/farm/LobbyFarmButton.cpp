/*
 * Shows the farming state on a lobby button through its box sprite, red dot, animation and
 * background opacity. RefreshFarmingRedDot sets them all and starts a repeating timer. Its ticks
 * run FarmingTick, which compares the farm with the values kept in view_ and touches only what
 * changed.
 */
#include "ui/lobby/farm/LobbyFarmButton.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "core/media/SpriteDictionary.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "progression/lobby/Farming.h"

namespace KV {
namespace {

constexpr const char* OpenFace = "box_10102_open";
constexpr const char* ClosedFace = "box_10102_close";
constexpr const char* RunState = "run";
constexpr const char* AlarmState = "alarm";
constexpr int FarmCheckRepeats = 10000000;

} // namespace

void LobbyFarmButton::RefreshFarmingRedDot() {
    // Ends the previous timer first; otherwise a second refresh would leave two of them ticking.
    qo_Timer::Cancel(&view_.counter);
    Farming& farm = Singleton<Farming>::Dock();
    farm.Refresh();
    view_.isInFirstStep = farm.isInFarmingFirstStep();
    // Without a sprite the face keeps its current one.
    if (engine::Image* face = view_.face.get())
        if (auto sprite = SpriteDictionary::GetUISprite(view_.isInFirstStep ? OpenFace : ClosedFace))
            face->SetSprite(sprite);
    if (engine::GameObject* dot = view_.redDot.get()) dot->SetActive(!view_.isInFirstStep);
    view_.isFarming = farm.isInFarming();
    view_.state = view_.isFarming ? RunState : AlarmState;
    if (engine::Animator* animator = view_.animator.get()) animator->Play(view_.state);
    // Used directly as alpha: 0.25 gives a quarter opacity, and 1.3 is held at 1.
    view_.process = std::clamp(farm.TimeProcess(), 0.f, 1.f);
    if (engine::Image* bg = view_.background.get()) {
        engine::Vector4 colour = bg->color();
        colour.a = view_.process;
        bg->SetColor(colour);
    }
    // The weak copy does not prolong the token's life, so the callback can see that it has gone
    // before using this.
    std::weak_ptr<int> alive = view_.alive;
    qo_Timer::In(
        1.f,
        [this, alive] {
            if (!alive.expired()) FarmingTick();
        },
        FarmCheckRepeats, 1.f, &view_.counter);
}

void LobbyFarmButton::FarmingTick() {
    const Farming& farm = Singleton<Farming>::Dock();
    const bool first = farm.isInFarmingFirstStep();
    if (first != view_.isInFirstStep) {
        view_.isInFirstStep = first;
        if (engine::Image* face = view_.face.get())
            if (auto sprite = SpriteDictionary::GetUISprite(first ? OpenFace : ClosedFace)) face->SetSprite(sprite);
        if (engine::GameObject* dot = view_.redDot.get()) dot->SetActive(!first);
    }
    const bool farming = farm.isInFarming();
    // Play is called only on a change, so a tick does not start the running animation again.
    if (farming != view_.isFarming) {
        view_.isFarming = farming;
        view_.state = farming ? RunState : AlarmState;
        if (engine::Animator* animator = view_.animator.get()) animator->Play(view_.state);
    }
    const float progress = std::clamp(farm.TimeProcess(), 0.f, 1.f);
    // Exact comparison suffices because both values passed the same clamp: 1.3 followed by 1.4
    // gives 1 twice, and the colour is not written again.
    if (progress != view_.process) {
        view_.process = progress;
        if (engine::Image* bg = view_.background.get()) {
            engine::Vector4 colour = bg->color();
            colour.a = progress;
            bg->SetColor(colour);
        }
    }
}

} // namespace KV
