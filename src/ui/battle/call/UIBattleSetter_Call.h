#pragma once
#include <cstdint>
#include <map>
#include <memory>

#include "contracts/IBattleController.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Text;
} // namespace engine

namespace KV {

class AUnit;

// The popup of the deploy phase in which the player calls new troops: one item per
// pair of the controller's call offer, each with a preview of the unit, its name, an
// info button and a call button priced in battle stars (or, for an advertisement
// offer, a video call button). A call places the unit on the field while a placement
// permission is left and otherwise puts it on a free place of the deploy bench; a call
// that could do neither is refused before anything is paid. After each call the offer
// is drawn anew and the list rebuilt.
//
// Page data: the offer (IBattleController::CallUnitList). Shown without it, the page
// takes the controller's current offer, and closes when there is none.
class UIBattleSetter_Call : public TWQUIPage<UIBattleSetter_Call> {
public:
    using CallUnitList = IBattleController::CallUnitList;

    static constexpr float ScaleInTime = 0.2f;
    static constexpr float SummonEffectLife = 3.f;
    static constexpr std::int32_t AdCallTextId = 930103;
    static constexpr std::int32_t NoVideoTextId = 900117;
    static constexpr std::int32_t MergeTipTextId = 949015;
    static constexpr const char* SummonSound = "SE_UI_Summon";

    UIBattleSetter_Call();
    // The page's tweens and advertisement callbacks call back into it: they stop with it.
    ~UIBattleSetter_Call() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Rebuilds the list from the offer; new items scale in when `needNewSign`.
    void RefreshView(const CallUnitList& ds, bool needNewSign);
    // Destroys the items and their preview models and recycles the preview units.
    void ClearView();
    // The look and the click of every shown advertisement call button.
    void SetAdBtnState(bool isActive);

    // The click handlers of the items' buttons (also reached by the tests).
    void PaidCall(std::int32_t uid);
    void AdCall(std::int32_t uid);
    void CloseClick();

    // The page's parts (found when it is built) and its state.
    engine::Ref<engine::GameObject> itemBref;
    engine::Ref<engine::Text> StarCountText;
    engine::Ref<engine::GameObject> bg;
    engine::Ref<engine::CanvasGroup> bgGroup;
    engine::Ref<engine::GameObject> guidMark;
    engine::Ref<engine::GameObject> closeButton;
    // Item object -> unit id, in the order the items were made.
    std::map<engine::GameObject*, std::int32_t> itemUIGOs;
    std::vector<engine::GameObject*> itemOrder;
    // Item object -> its preview model.
    std::map<engine::GameObject*, engine::GameObject*> itemViewGOs;
    // One preview unit per unit id, for the detail sheet.
    std::map<std::int32_t, AUnit*> itemUnits;

private:
    void ViewCallItem(std::int32_t uid, std::int32_t uCount, bool needNewSign);
    void MakePreviewModel(engine::GameObject* item, const UnitVO& vo);
    // The permission test before any call: a placement permission or a free bench place.
    bool CanCall() const;
    // Places the unit (permission left) or benches it; false when neither happened.
    bool CallFunction(std::int32_t uid);
    // The offer drawn anew, the HUD told and the list rebuilt after a call.
    void AfterCall();
    void RunGuideMarkClick();
    void ShowSheet(std::int32_t uid);

    engine::TweenPtr bgTween_;
    std::vector<engine::TweenPtr> itemTweens_;
    qo_Timer::Handle guideHandle_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace KV
