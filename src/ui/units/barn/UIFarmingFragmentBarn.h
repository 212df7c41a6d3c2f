#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "progression/lobby/Farming.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class GameObject;
class Text;
} // namespace engine

namespace KV {

struct DropDetailVO;
struct UnitVO;

// The idle farm's barn: how long the farm has been producing (up to six hours), the
// coin and card output per hour and one row per item waiting in the barn. The harvest
// button pays the barn out through the farm and closes the page; during the first
// hour after the last harvest a countdown stands in its place.
class UIFarmingFragmentBarn : public TWQUIPage<UIFarmingFragmentBarn> {
public:
    static constexpr float TweenTime = 0.2f;
    static constexpr float TweenDelay = 0.1f;
    // The text after the countdown's minutes.
    static constexpr std::int32_t CountdownSuffix = 900603;
    static constexpr const char* RecordFace = "shangcheng-jinbi2";

    UIFarmingFragmentBarn();
    ~UIFarmingFragmentBarn() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    void RefreshTimeCount();
    void RefreshContents();
    void Harvest(engine::GameObject* button);
    void CloseThis();
    void ClearContents();
    // The unit's preview picture: its card sprite followed by "_show".
    static std::string GetUnitUiSpriteIconName(const UnitVO& unit);
    // The drop detail a barn item stands for: a detail id (type 3) or a position in a
    // drop group (a negative type); none for records and cards.
    static const DropDetailVO* DetailOf(const Farming::HarvestItem& item);

    engine::Ref<engine::GameObject> TitleTF, CountingTF, PanelTF;
    engine::Ref<engine::GameObject> WealthItemPref, UnitFragmentItemPref;
    engine::Ref<engine::GameObject> SubmitButton, SubmitTimeGo;
    engine::Ref<engine::Text> SubmitTimeText, PassTimeText, MaxTimeText;
    engine::Ref<engine::Text> coinOutputH, cardOutputH;
    engine::Vector4 col{1.f, 1.f, 1.f, 1.f};
    qo_Timer::Handle timeCounter;
    std::vector<engine::Ref<engine::GameObject>> AllItems;

private:
    void Tick();
    // The first-hour countdown for `remaining` seconds; hidden at 0 and below.
    void ShowCountdown(std::int32_t remaining);
    void SetClockColour(const engine::Vector4& colour);
    void WritePassTime();
    void AddDropRow(const Farming::HarvestItem& first, std::deque<Farming::HarvestItem>& queue);
    void KillTweens();

    std::vector<engine::TweenPtr> tweens_;
    bool closing_ = false;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
