#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class GameObject;
}

namespace KV {

class AUnit;
class IUnitReadout;

// The popup listing the troops and buildings the player may deploy in the current
// battle: per unit id of the battle's troop (deliver units aside) a row with the
// portrait, the preset component slots, the placements left and the name. A tap on a
// portrait opens the unit's detail sheet; the backdrop closes the popup. Rows and their
// preview units live only while the popup is shown. No page data.
class UIDeployInfo : public TWQUIPage<UIDeployInfo> {
public:
    static constexpr float ScaleTime = 0.2f;
    static constexpr float RowDelayStep = 0.05f;
    static constexpr const char* CancelSound = "SE_UI_Cancel";
    static constexpr const char* HeroBadge = "gongyongi-icon-dengjidiban3";
    static constexpr const char* UnitBadge = "gongyong-icon-dengjidiban1";
    static inline const std::array<std::string, 5> compQualitySpriteNames = {"comp_null", "comp_white", "comp_blue",
                                                                            "comp_purple", "comp_yellow"};

    UIDeployInfo();
    // The page's tweens call back into it: they stop with it.
    ~UIDeployInfo() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // One row per deployable unit id of the battle manager's troop.
    void ShowTroops();
    // Scales the panel out, then closes the page.
    void CloseThis();

    engine::Ref<engine::GameObject> Panel;
    engine::Ref<engine::GameObject> deployItemPref;
    // The preview unit of each row and the row, in the order the rows were made.
    std::vector<std::pair<AUnit*, engine::GameObject*>> tempUnits;

private:
    void ShowRow(std::int32_t unitId);
    void ShowSlots(engine::GameObject* row, const IUnitReadout& unit);
    void ShowSheet(AUnit* unit);
    void PlayOpening();
    void StopTweens();

    std::vector<engine::TweenPtr> tweens_;
};

} // namespace KV
