#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "core/hub/qo_Timer.h"
#include "data/store/RecordType.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Rect.h"
#include "uikit/page/WQUIPage.h"

namespace engine {
class GridLayoutGroup;
class Image;
class RectTransform;
class Text;
} // namespace engine

namespace KV {

// The wealth bar: a strip of cells at the top of the screen, one per (record type,
// tag), each bound to its record's view value so that it follows every change. The
// stamina cell runs the recovery countdown; the stamina, coin and diamond cells open
// the resource shortcut popup. Fly effects ask it for a cell's node as their target.
// Made once and kept; cells are never destroyed.
class UITop : public TWQUIPage<UITop> {
public:
    using Types = std::vector<RecordType>;
    using Tags = std::vector<std::int32_t>;

    static constexpr float CellHeight = 80.f;
    static constexpr float BarWidth = 750.f;
    static constexpr float DefaultCellWidth = 187.5f;
    static constexpr float SlideDistance = 100.f;
    static constexpr float SlideTime = 0.4f;

    UITop();
    ~UITop() override;

    void Awake(engine::GameObject* go) override;
    // Slides the bar in.
    void Active() override;
    // Stops the stamina countdown.
    void Hide() override;

    // A cell for every (type, tag) the record service holds now.
    void InitRecordBinding();
    // The cell of one pair, bound to its record; nothing for None, BattleCampHPMax
    // and PlayerLevel. The pair must have no cell yet.
    void InitRecordBinding(RecordType recordType, std::int32_t tag);

    // Shows exactly the listed cells in the listed order; `recordTags` is read in
    // step with `recordTypes` (empty: every tag 0).
    void OnShow(const Types& recordTypes, bool isBGOn, engine::TextAnchor textAnchor, const Tags& recordTags = {});
    void OnShow(const Types& recordTypes, std::int32_t count, bool isBGOn, engine::TextAnchor textAnchor,
                const Tags& recordTags = {});

    // The cell's node (made hidden when missing); none before the page is built.
    engine::Transform* GetWealthTopUITF(RecordType recordType, std::int32_t tag = 0);

    // The stamina recovery countdown on the stamina cell.
    void ShowPhyCountProcess();
    void HidePhyCountProcess();

    // Slides the bar out, then closes the page (only while it is shown).
    void CloseBanner();

    // The cell of a pair, or none.
    engine::GameObject* Cell(RecordType recordType, std::int32_t tag = 0) const;
    std::int32_t PhyCountTime() const { return PhyCountTime_; }
    bool PhyCountRunning() const { return PhyCountHandle.Active(); }

    engine::Ref<engine::GameObject> TopWealthPanel;
    engine::Ref<engine::Image> TopWealthBG;
    engine::Ref<engine::GameObject> wealtfPrf;
    engine::Vector2 TopWealthPanelOActorPos{0.f, 0.f};
    std::map<RecordType, std::map<std::int32_t, engine::Ref<engine::GameObject>>> wealthViews;
    engine::Ref<engine::Text> PhyCountText;
    qo_Timer::Handle PhyCountHandle;

private:
    void ShowCells(const Types& recordTypes, float width, bool isBGOn, engine::TextAnchor textAnchor,
                   const Tags& recordTags);
    void BindCell(engine::GameObject& cell, RecordType recordType, std::int32_t tag);
    void OnStamina(std::int32_t amount);
    void PhyCountTick();
    void SettleStamina();
    engine::RectTransform* PanelRect() const;
    engine::Vector2 RestPosition() const;

    std::int32_t PhyCountTime_ = 0;
    // Set while the stamina of a long absence is being settled.
    bool settling_ = false;
    engine::TweenPtr slide_;
    qo_Timer::Handle closeHandle_;
    // The bar slides away to close: a page that asks for it again before the slide ends
    // gets it back in place.
    bool closing_ = false;
};

} // namespace KV
