/*
 * Holds the queue, the unit display and the delayed steps that the unlock popups build on. Awake
 * looks up the scene nodes and routes background taps to the subclass's Execute; ShowNextUnit
 * takes an id from the queue and SetUnitToUnlock shows it grey; UnLockCurUnit reveals it. Delays
 * go through Later and tweens through Keep, so that Hide can cancel the delays and the destructor
 * can stop both.
 */
#include "ui/rewards/unlock/UnlockPopup.h"

#include <utility>

#include "core/hub/SingletonHub.h"
#include "core/hub/Source.h"
#include "core/media/SpriteDictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/unit/UnitVO.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/render/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "uikit/trigger/UIBaseTrigger.h"

namespace KV {

UnlockPopup::UnlockPopup(std::string className, UISType uiSType)
    : WQUIPage(className, UIType::PopUp, UIMode::DoNothing, UICollider::None, uiSType, UIExceptable::False) {
    // Reads the name member, so it has to run after the base constructor.
    uiPath = "UIPrefab/" + name;
}

UnlockPopup::~UnlockPopup() {
    for (auto& handle : pending_) handle.Cancel();
    for (const auto& tween : tweens_)
        if (tween) tween->Kill();
}

// Towers, walls and camps share one prefix, as do warriors and military units: a wall with icon 12
// gives "tower_12_show".
std::string UnlockPopup::GetUnitName(const UnitVO& vo) {
    std::string prefix;
    switch (vo.FunctionType) {
    case UnitVO::FunctionTower:
    case UnitVO::FunctionWall:
    case UnitVO::FunctionCamp: prefix = "tower_" + std::to_string(vo.Icon); break;
    case UnitVO::FunctionWarrior:
    case UnitVO::FunctionMilitary: prefix = "troop_" + std::to_string(vo.Icon); break;
    case UnitVO::FunctionDeliver: prefix = "deliver_" + std::to_string(vo.Icon); break;
    default: break;
    }
    return prefix + "_show";
}

// Order and duplicates are kept, so an id listed twice is presented twice.
std::deque<std::int32_t> UnlockPopup::Presentable(const std::vector<std::int32_t>& unlocks) {
    std::deque<std::int32_t> queue;
    UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    for (std::int32_t id : unlocks)
        if (!units.GetUnitVOByID(id).isDeliverUnitVO()) queue.push_back(id);
    return queue;
}

void UnlockPopup::Awake(engine::GameObject* go) {
    WQUIPage::Awake(go);
    engine::Transform* root = transform();
    if (engine::Transform* bg = root ? root->Find("bg") : nullptr)
        UIBaseTrigger::Get(&bg->gameObject())->onClick.Set([self = weak_from_this()](engine::GameObject* tapped) {
            if (auto page = self.lock()) static_cast<UnlockPopup&>(*page).Execute(tapped);
        });
    engine::Transform* face = root ? root->Find("unit/Face") : nullptr;
    // Nodes or components that are not found leave null references; the methods that use them test
    // for null, so a prefab without a title still runs.
    unitFace = face ? face->gameObject().GetComponent<engine::Image>() : nullptr;
    unitTf = root ? root->Find("unit") : nullptr;
    levelUpAnimator = unitTf ? unitTf->gameObject().GetComponent<engine::Animator>() : nullptr;
    engine::Transform* title = root ? root->Find("title") : nullptr;
    Title = title ? title->gameObject().GetComponent<engine::Text>() : nullptr;
}

void UnlockPopup::Active() {
    curUnLockState = unlockState::NoneStart;
    ShowTitle(true);
    WQUIPage::Active();
}

void UnlockPopup::Hide() {
    unLockUnits.clear();
    curUnLockState = unlockState::NoneStart;
    // Cancelling comes before clearing, because the handles are what the pending steps are
    // cancelled through. A close or button step left running could otherwise act on the page when
    // it is shown again.
    for (auto& handle : pending_) handle.Cancel();
    pending_.clear();
    WQUIPage::Hide();
}

bool UnlockPopup::ShowNextUnit() {
    if (unLockUnits.empty()) return false;
    const std::int32_t next = unLockUnits.front();
    // The id is removed before it is shown, so an empty queue afterwards tells the caller that the
    // unit on screen is the last.
    unLockUnits.pop_front();
    SetUnitToUnlock(next);
    return true;
}

void UnlockPopup::SetUnitToUnlock(std::int32_t uid) {
    const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(uid);
    if (engine::Image* face = unitFace.get()) {
        face->SetSprite(SpriteDictionary::GetUISprite(GetUnitName(vo)));
        face->SetMaterial(Source::Public::UIGrayMaterial());
        // Has to follow SetSprite, as the native size is that of the sprite currently set.
        face->SetNativeSize();
    }
    if (engine::Text* title = Title.get())
        title->SetText(Singleton<LanguageVODictionary>::Dock().GetLanguageByTextID(
            vo.isHeroCreatureUnitVO() ? HeroTitle : UnitTitle));
    ShowTitle(true);
    Play(InState);
    // Makes the next background tap unlock this unit instead of moving on.
    curUnLockState = unlockState::toUnLock;
}

// Leaves curUnLockState alone; each override calls this first and then sets the state that fits
// its own flow.
void UnlockPopup::UnLockCurUnit() {
    ShowTitle(false);
    Play(UnlockState);
    if (engine::Image* face = unitFace.get()) face->SetMaterial(nullptr);
}

void UnlockPopup::Play(const char* state) {
    if (engine::Animator* animator = levelUpAnimator.get()) animator->Play(state);
}

void UnlockPopup::ShowTitle(bool shown) {
    if (engine::Text* title = Title.get()) title->gameObject().SetActive(shown);
}

void UnlockPopup::PlayOutAndClose() {
    Play(OutState);
    Later(CloseDelay, [](UnlockPopup& page) { WQUIPage::ClosePage(&page); });
}

void UnlockPopup::Later(float delay, std::function<void(UnlockPopup&)> step) {
    // Drops handles whose timers are done, so the list does not grow with each step over the life
    // of the page.
    std::erase_if(pending_, [](const qo_Timer::Handle& h) { return !h.Active(); });
    pending_.emplace_back();
    // Captures the page weakly: a pending step does not keep it alive, and does nothing if the
    // page is destroyed first.
    auto run = [self = weak_from_this(), step = std::move(step)] {
        if (auto page = self.lock()) step(static_cast<UnlockPopup&>(*page));
    };
    if (delay <= 0.f) qo_Timer::NextFrameExecute(qo_Timer::Callback(run), &pending_.back());
    else qo_Timer::In(delay, qo_Timer::Callback(run), &pending_.back());
}

void UnlockPopup::Keep(std::shared_ptr<engine::Tween> tween) {
    // Only running tweens need to be held for the destructor to kill, so ended ones are released
    // whenever a new one comes in.
    std::erase_if(tweens_, [](const std::shared_ptr<engine::Tween>& t) { return !t || !t->IsActive(); });
    tweens_.push_back(std::move(tween));
}

} // namespace KV
