#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class Text;
} // namespace engine

namespace KV {

// A popup over the lobby telling what a world brings: the run magics and the unit
// components that can appear in it, each marked new when no earlier world lists it.
// The opener shows the page, then calls ShowWorldInfo(world id). A click on a magic's
// picture shows its description in a bubble; a click on the background closes it.
class UIMapStateInfo : public TWQUIPage<UIMapStateInfo> {
public:
    static constexpr float PanelScaleTime = 0.3f;
    static constexpr float ScrollTime = 0.5f;
    // A description this long (bytes) or longer gets the fixed bubble size.
    static constexpr std::size_t LongDescription = 19;
    static constexpr float BubbleWidth = 207.f;
    static constexpr float BubbleHeight = 42.f;
    static inline const std::array<std::string, 4> compQualityColor = {"white", "#1E63B9", "#B026C9", "#DB6626"};

    UIMapStateInfo();
    ~UIMapStateInfo() override;

    void Awake(engine::GameObject* go) override;
    void Active() override;
    void Hide() override;

    // Fills the popup for a world of the normal campaign.
    void ShowWorldInfo(std::int32_t world);
    // The bubble with the description of the magic of item `index`, at its face.
    void ShowMagicDetail(std::int32_t magicId, int index, engine::Transform* face);

    // The magics and components listed by the worlds before `world` (ids 0 .. world - 1).
    struct Known {
        std::set<std::int32_t> magics;
        std::set<std::int32_t> comps;
    };
    static Known KnownBefore(std::int32_t world);
    // The line of a component: its name in its quality's colour, then its first description.
    static std::string ComponentLine(std::int32_t componentId);

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Transform> ContentPanel;
    engine::Ref<engine::GameObject> magicInfoBref;
    engine::Ref<engine::Transform> miBaoInfoParentRect;
    engine::Ref<engine::GameObject> compInfoPref;
    engine::Ref<engine::Transform> compInfoParentRect;
    engine::Ref<engine::GameObject> magicDetailDis;
    engine::Ref<engine::Text> magicDetailDisText;
    std::vector<engine::Ref<engine::GameObject>> infoUIGos;

private:
    void ClearItems();
    // The areas take their contents' heights and the list slides to its top.
    void FitAreas();

    engine::TweenPtr panelTween_, scrollTween_;
    qo_Timer::Handle fitHandle_;
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

} // namespace KV
