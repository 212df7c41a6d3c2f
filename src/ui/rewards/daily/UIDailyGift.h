#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"
#include "uikit/page/WQUIPage.h"
#include "ui/rewards/daily/DailyGiftState.h"

namespace engine {
class Tween;
} // namespace engine

namespace KV {

struct RechargeVO;

// The popup of the daily gifts: the daily gift offers of the player's furthest world
// and one special gift below them. Each can be taken once a local day: taking it
// grants its contents at once, shows them in the received-items popup and from then
// until the next local midnight shows a countdown in place of its button. Which gifts
// were taken today is kept in the save object's "RechageDaily" text. Main thread only.
class UIDailyGift : public TWQUIPage<UIDailyGift> {
public:
    static constexpr std::int32_t TakenText = 900176;
    static constexpr std::int32_t RemoveAdText = 900177;
    static constexpr std::int32_t RemoveAdText2 = 900178;
    static constexpr std::int32_t TakenSpecialText = 900181;
    // The offer type of the special gift.
    static constexpr std::int32_t AntiADGift = 1002;
    static constexpr float GrowTime = 0.3f;
    static constexpr float ScrollTime = 0.5f;
    static constexpr float ScrollStart = 0.6f;

    UIDailyGift();
    ~UIDailyGift() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Rebuilds the rows and the special gift from the offers and today's state.
    void Init();
    // Reads today's state from the save object; another day (or no state, or a text
    // that cannot be read) starts a new one at now and saves it.
    void RefreshRechargeDailyState();
    void SaveRechargeDailyState();
    // Grants the gift's contents and shows them in the received-items popup.
    void GetGiftRechargeVO(const RechargeVO& recharge);
    // Takes the gift: grants it, marks it taken today, saves, rebuilds.
    void TakeGift(const RechargeVO& recharge);

    engine::Ref<engine::Transform> panel;
    engine::Ref<engine::GameObject> DailyGiftBref;
    engine::Ref<engine::Transform> DailyGiftParentRect;
    engine::Ref<engine::GameObject> AdSignBref;
    engine::Ref<engine::GameObject> AdGiftBref;
    engine::Ref<engine::Transform> AdGiftParentRect;
    std::string buyText;
    std::string getAgain;
    std::string removeAdStr;
    std::unique_ptr<std::vector<engine::Ref<engine::GameObject>>> infoUIGos;
    std::vector<engine::Ref<engine::GameObject>> adGiftGoes;
    DailyGiftState state;

private:
    void ShowTitle();
    void DestroyRows();
    void FillItems(engine::GameObject* itemTemplate, const RechargeVO& offer,
                   std::vector<engine::Ref<engine::GameObject>>* made);
    void BindTake(engine::GameObject* owner, const RechargeVO& offer, const std::string& countdown);
    void FitSections();
    void Keep(std::shared_ptr<engine::Tween> tween);

    std::vector<std::shared_ptr<engine::Tween>> tweens_;
    qo_Timer::Handle layoutHandle_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
