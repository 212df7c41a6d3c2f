/*
 * Paints the farm button once in full, then keeps it current with a check each second.
 * RefreshFarmingRedot stores what it painted in isInFirstStepFarming, isFarming and
 * FarmingProcess, and FarmingTick compares fresh values with those fields and touches only what
 * changed. Both must therefore update a field together with its picture.
 */
#include "ui/lobby/shell/UILobby.h"

#include <algorithm>

#include "core/hub/SingletonHub.h"
#include "core/media/SpriteDictionary.h"
#include "engine/render/Animator.h"
#include "engine/ui/Image.h"
#include "progression/lobby/Farming.h"

// The lobby's farm button: its face (open during the first hour after the harvest
// point, else closed with a red dot), its animator ("run" while farming, "alarm"
// once the farming period is over) and the progress background's alpha.

namespace KV {
namespace {

constexpr const char* OpenFace = "box_10102_open";
constexpr const char* ClosedFace = "box_10102_close";
constexpr const char* RunState = "run";
constexpr const char* AlarmState = "alarm";
// At one check per second this lasts about 115 days, so the check does not run out in a normal
// session.
constexpr int FarmCheckRepeats = 10000000;

} // namespace

void UILobby::RefreshFarmingRedot() {
    // Stops the check of an earlier call, so repeated refreshes leave one timer running instead of
    // stacking them.
    qo_Timer::Cancel(&FarmingTimeCounter);
    Farming& farm = Singleton<Farming>::Dock();
    farm.Refresh();
    isInFirstStepFarming = farm.isInFarmingFirstStep();
    if (engine::Image* face = FarmingButtonFace.get())
        if (auto sprite = SpriteDictionary::GetUISprite(isInFirstStepFarming ? OpenFace : ClosedFace))
            face->SetSprite(sprite);
    if (engine::GameObject* dot = FarmingRedot.get()) dot->SetActive(!isInFirstStepFarming);
    isFarming = farm.isInFarming();
    farmingState = isFarming ? RunState : AlarmState;
    if (engine::Animator* animator = FarmingAnimator.get()) animator->Play(farmingState);
    // The value becomes an alpha, so it is held to 0..1: a process of 1.3 is stored and drawn as
    // 1.
    FarmingProcess = std::clamp(farm.TimeProcess(), 0.f, 1.f);
    if (engine::Image* bg = FarmingBG.get()) {
        engine::Vector4 colour = bg->color();
        colour.a = FarmingProcess;
        bg->SetColor(colour);
    }
    // The timer can outlive the page. The weak pointer expires with life_, and the callback tests
    // it before using the captured page pointer.
    std::weak_ptr<int> alive = life_;
    qo_Timer::In(
        1.f,
        [this, alive] {
            if (!alive.expired()) FarmingTick();
        },
        FarmCheckRepeats, 1.f, &FarmingTimeCounter);
}

void UILobby::FarmingTick() {
    const Farming& farm = Singleton<Farming>::Dock();
    const bool first = farm.isInFarmingFirstStep();
    // Face and dot change only when the first step begins or ends; on other ticks they are left
    // alone.
    if (first != isInFirstStepFarming) {
        isInFirstStepFarming = first;
        if (engine::Image* face = FarmingButtonFace.get())
            if (auto sprite = SpriteDictionary::GetUISprite(first ? OpenFace : ClosedFace)) face->SetSprite(sprite);
        if (engine::GameObject* dot = FarmingRedot.get()) dot->SetActive(!first);
    }
    const bool farming = farm.isInFarming();
    if (farming != isFarming) {
        isFarming = farming;
        farmingState = farming ? RunState : AlarmState;
        if (engine::Animator* animator = FarmingAnimator.get()) animator->Play(farmingState);
    }
    const float progress = std::clamp(farm.TimeProcess(), 0.f, 1.f);
    // Exact comparison is enough, as both sides are clamped the same way: once progress stays at
    // 1, no further colour is set.
    if (progress != FarmingProcess) {
        FarmingProcess = progress;
        if (engine::Image* bg = FarmingBG.get()) {
            engine::Vector4 colour = bg->color();
            colour.a = progress;
            bg->SetColor(colour);
        }
    }
}

} // namespace KV
