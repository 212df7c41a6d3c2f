#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "progression/lobby/Farming.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Tween;
} // namespace engine

namespace KV {

struct DropDetailVO;
struct UnitVO;

// The popup that lists what the player has just received from a gift: currencies,
// unit cards, fragments and equipment, each an entry with a picture and a count.
// Drop details of one kind are merged into one entry. The gifts grant first and then
// open this page with what they granted; it only shows it. A tap on the background or
// on the button closes it. Main thread only.
class UIDailyGiftGet : public TWQUIPage<UIDailyGiftGet> {
public:
    using HarvestItem = Farming::HarvestItem;

    static constexpr float SpinTime = 5.f;
    static constexpr float GrowTime = 0.3f;
    static constexpr float ScrollTime = 0.5f;
    static constexpr float ScrollStart = 0.6f;

    UIDailyGiftGet();
    ~UIDailyGiftGet() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Replaces the shown entries by those of `harvestItems`.
    void ShowGetItems(const std::vector<HarvestItem>& harvestItems);
    // The card picture of a unit: "tower_", "troop_", "helper_" or "deliver_" by its
    // function type, its icon, then "_show".
    static std::string GetUnitUiSpriteIconName(const UnitVO& vo);
    // The picture of a drop detail's entry, and what one unit of an item of it counts.
    static std::string DropPicture(const DropDetailVO& detail);
    static std::int32_t DropAmount(const DropDetailVO& detail);
    // Whether two drop details make one entry.
    static bool SameKind(const DropDetailVO& a, const DropDetailVO& b);

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> WealthItemPref;
    engine::Ref<engine::GameObject> UnitFragmentItemPref;
    engine::Ref<engine::Transform> ContentParentRect;
    std::unique_ptr<std::vector<engine::Ref<engine::GameObject>>> infoUIGos;

private:
    void ShowTitle();
    void DestroyEntries();
    void Keep(std::shared_ptr<engine::Tween> tween);

    std::vector<std::shared_ptr<engine::Tween>> tweens_;
    qo_Timer::Handle layoutHandle_;
    std::shared_ptr<char> life_ = std::make_shared<char>();
};

} // namespace KV
