#pragma once
#include <glm/vec3.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/controller/PlacedTroop.h"
#include "contracts/IBattleController.h"
#include "core/collections/Pair.h"
#include "core/collections/TripleDictionary.h"
#include "engine/scene/Math.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}

namespace KV {

class AUnit;
class IBattleBody;

// The deploy bench of a normal battle: the platform of 14 stages and the hidden
// overflow holders beyond them, the entry each place holds (troop or component, in
// save order) and the figure drawn on it, the call-unit offer, the battle stars sales
// earned and summons spent until confirmed, and the merge marks on like troops of the
// bench and the field. Owned by the battle input controller. Main thread only.
class DeployBench {
public:
    using Entry = IBattleController::CachedEntry;
    using EntryPair = Pair<std::int32_t, std::string>;
    using CachedDataMap = IBattleController::CachedDataMap;
    using CachedUnitsMap = IBattleController::CachedUnitsMap;
    using CallUnitList = IBattleController::CallUnitList;
    using UnitList = PlacedTroop::UnitList;
    // Merge marks on placed troops: column -> row -> mark.
    using CellMarks = TripleDictionary<std::int32_t, std::int32_t, engine::GameObject*>;

    // Stage colours of the bench highlight.
    static constexpr engine::Vector4 kUnselectColor{0.f, 1.f, 0.f, 0.3f};
    static constexpr engine::Vector4 kSelectColor{1.f, 0.f, 0.f, 0.3f};
    static constexpr std::size_t kStageCount = 14;
    // Name of the hidden holders that keep bench entries beyond the 14 stages.
    static constexpr const char* kHolderName = "CanchObject";

    // What the merge marks read of the field: the units of the move preview and the
    // placed troops. Both outlive the bench (the controller owns them).
    struct FieldView {
        const UnitList& movedPreview;
        const PlacedTroop::History& placed;
    };

    // What differs between the battles' benches; the defaults are the normal battle's.
    struct Rules {
        // The saved call-unit offer is shown again; otherwise every reload draws a new one.
        bool restoresOffer = true;
        // Like troops of the bench and the field get merge marks.
        bool marksMerges = true;
        // The first-summon tutorial offers its one unit.
        bool firstSummonGuide = true;
        // A figure kept for an entry of the same unit takes the entry's save text again
        // (so plugged components show); otherwise it is kept while its star level holds.
        bool reappliesSave = false;
    };

    explicit DeployBench(FieldView field);
    // The fight whose field the bench hands troops to; none: the bench keeps to itself.
    IBattleBody* Fight() const { return fight_; }
    void SetFight(IBattleBody* fight) { fight_ = fight; }
    DeployBench(const DeployBench&) = delete;
    DeployBench& operator=(const DeployBench&) = delete;
    ~DeployBench();

    void SetRules(const Rules& rules) { rules_ = rules; }
    const Rules& GetRules() const { return rules_; }

    // ---- Platform ----
    // Clones the platform (a bare one without a template), lays out its stages and
    // keeps it hidden below the view.
    void BuildPlatform();
    // Destroys the platform and every overflow holder.
    void DestroyPlatform();
    engine::GameObject* Platform() const { return platform_.get(); }
    engine::GameObject* FirstStage() const;
    // Where the platform stands when shown, and where it waits when hidden.
    glm::vec3 ShownPosition() const { return shownPosition_; }
    static constexpr glm::vec3 kHiddenPosition{-8.17f, 7.19f, -50.f};
    // Stage highlight: child 1 of a stage.
    static void SetStageHighlight(engine::GameObject* stage, const engine::Vector4& color, bool shown);

    // ---- Entries ----
    CachedDataMap* Map() { return deployCachedDataDic_.get(); }
    const CachedDataMap* Map() const { return deployCachedDataDic_.get(); }
    // An empty bench map in place of the current one.
    CachedDataMap& ResetMap();
    CachedUnitsMap* Shown() { return deployCachedUnitsDic_.get(); }
    CallUnitList* Offer() { return deployCallUnitsCached_.get(); }
    // Builds the bench map and the call offer from the save object.
    void ReloadCachedData();
    void SaveCachedData();
    bool PushNewCacheUnit(std::int32_t unitId, bool needSave);
    bool PushNewCachedComponent(std::int32_t componentId);
    bool RequestUnitCachePermission() const;
    bool HasUnitsCached() const;
    // The first empty place of the bench takes the entry, else a new holder.
    void PutOnBench(const Entry& entry);
    // A new hidden overflow holder, added to the bench map with `entry`.
    engine::GameObject* AddHolder(const Entry& entry);
    static bool IsHolder(const engine::GameObject* place);
    // Moves entries of overflow holders onto free stages.
    void ReSortDeployCachedDataDic();
    // Puts a troop on the first free stage, or a new holder when none is free.
    void KeepOnBench(std::int32_t unitId, const std::string& save);
    Entry EntryOf(engine::GameObject* stage) const;
    // A stage or holder of the bench map.
    bool IsBenchPlace(engine::GameObject* place) const;
    void SetEntry(engine::GameObject* stage, Entry entry);
    // The stage or holder position where a bench unit stands.
    static glm::vec3 PlacePosition(engine::GameObject* place);

    // ---- Figures and merge marks ----
    void RefreshCachedView(bool needReSort);
    void ClearCachedCanBeCombinedViewSign();
    void ClearCachedDataAndView();
    const std::vector<engine::GameObject*>& CachedCombineSigns() const { return CachedUnitsCanBeCombineSign; }
    const CellMarks& BattleCombineSigns() const { return BattleUnitsCanBeCombineSign; }

    // ---- Pending battle stars ----
    bool InFinishTempBattleStar(std::int32_t star) const;
    void ChangeTempBattleStar(std::int32_t changeValue);
    std::int32_t CheckTempBattleStar() const;
    void ClearTempBattleStar();
    std::int32_t PendingBattleStarChange() const { return SellUnitStarChangeCached; }
    void ResetPendingBattleStars() { SellUnitStarChangeCached = 0; }
    // The bench, the troop record and the battle stars reach the store in one save point.
    void ConfirmModify();

    // ---- Call-unit offer ----
    void RefreshCallUnitCached();
    void ReleaseCallUnitCached();

    // ---- Save texts ----
    // Star level of a unit save text ("2,31^SP,40" -> 2); empty or none -> 0.
    static std::int32_t TranslateSaveToLevel(const std::optional<std::string>& unitSave);
    // Plug component ids of a unit save text, or none when it has no "^".
    static std::optional<std::vector<std::int32_t>> GetPluggedComponents(const std::optional<std::string>& unitSave);

private:
    // Draws one place of the bench.
    void RefreshPlace(engine::GameObject* place, const Entry& entry);
    void MarkCachedPlace(engine::GameObject* place);
    void MarkPlacedTroop(engine::GameObject* handle);

    FieldView field_;
    IBattleBody* fight_ = nullptr;
    Rules rules_;
    engine::Ref<engine::GameObject> platform_;
    glm::vec3 shownPosition_{-8.17f, 7.19f, -29.96331f};
    // Bench: stage or holder -> entry (none = empty place), in save order.
    std::unique_ptr<CachedDataMap> deployCachedDataDic_;
    std::unique_ptr<CachedUnitsMap> deployCachedUnitsDic_;
    std::unique_ptr<CallUnitList> deployCallUnitsCached_;
    // Battle stars earned by sales minus those spent on summons, kept until confirmed.
    std::int32_t SellUnitStarChangeCached = 0;
    // Overflow holders made during this hand-out (destroyed with the platform).
    std::vector<engine::Ref<engine::GameObject>> holders_;
    std::vector<engine::GameObject*> CachedUnitsCanBeCombineSign;
    CellMarks BattleUnitsCanBeCombineSign;
    // The entry pushed last (arrival effect on its first draw).
    Entry NewData;
};

} // namespace KV
