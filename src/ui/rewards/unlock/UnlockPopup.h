#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Animator;
class Image;
class Text;
class Tween;
} // namespace engine

namespace KV {

struct UnitVO;

// What the two unlock popups share: a queue of unit ids to present one at a time, the
// unit block with its picture, its animator ("in", "unlock", "out") and the title, and
// the taps on the background that walk through the queue. Deliver units are never
// presented. Nothing is stored here: the unlocks were made and saved before the popup
// opens. Main thread only; the delays run on the timer service.
class UnlockPopup : public WQUIPage {
public:
    enum class unlockState { NoneStart = 0, toUnLock = 1, UnLocked = 2, Finished = 3 };

    static constexpr const char* InState = "in";
    static constexpr const char* UnlockState = "unlock";
    static constexpr const char* OutState = "out";
    static constexpr std::int32_t HeroTitle = 900311;
    static constexpr std::int32_t UnitTitle = 900312;
    static constexpr float CloseDelay = 0.5f;

    UnlockPopup(std::string className, UISType uiSType);
    ~UnlockPopup() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Queues the ids of `unlocks` that are not deliver units, in order, and starts the
    // first; an empty queue closes the popup at once. The list is copied.
    virtual void InitUnLockUnits(const std::vector<std::int32_t>& unlocks) = 0;
    // Shows one unit locked: the grey picture at its native size and the title.
    void SetUnitToUnlock(std::int32_t uid);
    // Plays the unlock of the shown unit.
    virtual void UnLockCurUnit();
    // A tap on the background.
    virtual void Execute(engine::GameObject* go) = 0;
    // The card picture of a unit: "tower_", "troop_" or "deliver_" by its function
    // type, its icon, then "_show"; "_show" alone for other function types.
    static std::string GetUnitName(const UnitVO& vo);

    std::deque<std::int32_t> unLockUnits;
    engine::Ref<engine::Image> unitFace;
    engine::Ref<engine::Transform> unitTf;
    engine::Ref<engine::Animator> levelUpAnimator;
    engine::Ref<engine::Text> Title;
    unlockState curUnLockState = unlockState::NoneStart;

protected:
    // The ids of `unlocks` that are not deliver units, in order.
    static std::deque<std::int32_t> Presentable(const std::vector<std::int32_t>& unlocks);
    void Play(const char* state);
    void ShowTitle(bool shown);
    // Takes the next unit of the queue and shows it to unlock; false when none is left.
    bool ShowNextUnit();
    // Plays "out" and closes the popup `CloseDelay` seconds later.
    void PlayOutAndClose();
    // Runs `step` on this page after `delay` seconds (0: the next timer tick); a step
    // still pending when the popup hides is dropped.
    void Later(float delay, std::function<void(UnlockPopup&)> step);
    void Keep(std::shared_ptr<engine::Tween> tween);

private:
    std::vector<qo_Timer::Handle> pending_;
    std::vector<std::shared_ptr<engine::Tween>> tweens_;
};

} // namespace KV
