/*
 * Keeps the units and components waiting for deployment as entries on platform stages, draws their
 * figures, and holds the summon offer and the pending star change until they are written back.
 * Entries and figures live in two maps keyed by the same places: a push changes the entry map,
 * then RefreshCachedView moves overflow onto free stages, redraws the figures and rebuilds the
 * merge marks. BuildPlatform has to run before ReloadCachedData, because the stages become the
 * map's keys. While no entry map exists, pushes are appended to the bench string of the save
 * object, which the next reload reads. ConfirmModify writes bench, troops and stars back together.
 */
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

#include "battle/combat/effects/EffectFactory.h"
#include "battle/combat/effects/EffectType.h"
#include "battle/core/controller/DeployBench.h"

#include "battle/core/controller/BenchText.h"
#include "battle/core/controller/ControllerWorld.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/support/CacheUnit.h"
#include "contracts/IBattleModel.h"
#include "contracts/SaveText.h"
#include "core/define/Define.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/Source.h"
#include "engine/physics/Colliders.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Material.h"
#include "engine/scene/LayerMask.h"
#include "core/media/GameObjectExtension.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "progression/levels/LevelStruct.h"
#include "progression/levels/LevelSystem.h"

namespace KV {
namespace {

constexpr std::string_view kBenchTag = "CT";
// The stored template of the mark over a troop that can merge with the one held.
constexpr const char* MergeMarkTemplate = "ConbineSign";
// The first-summon tutorial offers only this unit.
constexpr std::int32_t kFirstSummonUnit = 1010;
// The tutorial's counter of the first summon in the store's integer table.
constexpr const char* kFirstSummonGuide = "FirstSummon";

// Appends "|key:value" to the bench string of the save object (tag first when empty).
void AppendToSavedBench(const std::string& field) {
    // Works on the stored text directly, for pushes that arrive while no bench map exists.
    // Appending "|1010:" to an empty string gives "CT|1010:"; a later append adds only its own
    // field.
    std::string& bench = Model::SaveObject().TroopDeployControllerCache;
    if (bench.empty()) bench = std::string(kBenchTag);
    bench += field;
}

engine::GameObject* PlatformStage(engine::GameObject* platform, std::size_t index) {
    if (!platform) return nullptr;
    engine::Transform& tf = platform->transform();
    // The range check lets callers loop over all 14 indices on a platform with fewer children; a
    // missing stage comes back as null.
    if (static_cast<int>(index) >= tf.childCount()) return nullptr;
    return &tf.GetChild(static_cast<int>(index))->gameObject();
}

// A bare platform of 14 stages (and the spare last child the layout skips), for a
// battle whose resources have no platform template: each stage carries its build point
// (child 0), its highlight (child 1) and a box on the bench-stage layer.
engine::GameObject* MakeBarePlatform() {
    engine::GameObject* platform = engine::GameObject::Create("DeployPlatform");
    const int stageLayer = engine::LayerMask::NameToLayer("ControllerCache");
    // The bound is inclusive, so 15 children are made: BuildPlatform leaves the last child out of
    // its layout, and 14 usable stages remain.
    for (std::size_t i = 0; i <= DeployBench::kStageCount; ++i) {
        engine::GameObject* stage = engine::GameObject::Create("Stage" + std::to_string(i), &platform->transform());
        // A negative index means the layer name is unknown; the stage then keeps its default
        // layer.
        if (stageLayer >= 0) stage->SetLayer(stageLayer);
        stage->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(1.8f, 0.5f, 2.8f));
        // Creation order matters: SetStageHighlight takes child 1 as the highlight, so the build
        // point has to be created first. RefreshPlace and PlacePosition find the build point by
        // its name instead.
        engine::GameObject::Create("BuildPoint", &stage->transform());
        engine::GameObject* highlight = engine::GameObject::Create("Highlight", &stage->transform());
        highlight->SetActive(false);
    }
    return platform;
}

} // namespace

DeployBench::DeployBench(FieldView field) : field_(field) {}

DeployBench::~DeployBench() = default;

// ---- Platform ----

void DeployBench::BuildPlatform() {
    engine::GameObject* platform = nullptr;
    if (const auto& prefab = Source::Battle::DeployPlatformPrefab) platform = GameObjectExtension::Clone(prefab.get());
    if (!platform) {
        engine::log::Info("No deploy platform template: the bench stands on a bare platform");
        platform = MakeBarePlatform();
    }
    engine::Transform& tf = platform->transform();
    // Lays the stages out in rows of seven, 2 apart in x and 3 apart in z. Stage 0 lands at (2, 0,
    // 0), stage 6 at (14, 0, 0), stage 7 at (2, 0, -3) and stage 13 at (14, 0, -3). The last child
    // is skipped by the i + 1 bound.
    for (int i = 0; i + 1 < tf.childCount(); ++i) {
        engine::Transform* child = tf.GetChild(i);
        child->SetLocalPosition({2.f * static_cast<float>((i % 7) + 1), 0.f, -3.f * static_cast<float>(i / 7)});
        // A template may carry more children than the bench uses; those past the 14th are hidden,
        // since no entry is ever assigned to them.
        if (i >= static_cast<int>(kStageCount)) child->gameObject().SetActive(false);
    }
    tf.SetPosition(kHiddenPosition);
    platform->SetActive(false);
    // The previous reference is simply overwritten, so DestroyPlatform belongs before a second
    // build.
    platform_ = platform;
}

// Neither the entry map nor the figure map is touched here, although both are keyed by the stages
// and holders being destroyed. ClearCachedDataAndView is the call that empties them.
void DeployBench::DestroyPlatform() {
    for (auto& holder : holders_)
        if (holder) GameObjectExtension::Destroy(holder.get(), 0.f);
    holders_.clear();
    if (platform_) GameObjectExtension::Destroy(platform_.get(), 0.f);
    platform_ = nullptr;
}

engine::GameObject* DeployBench::FirstStage() const {
    engine::GameObject* platform = platform_.get();
    if (!platform || platform->transform().childCount() == 0) return nullptr;
    return &platform->transform().GetChild(0)->gameObject();
}

void DeployBench::SetStageHighlight(engine::GameObject* stage, const engine::Vector4& color, bool shown) {
    // Does nothing for a stage without a second child. A highlight without a renderer, as on the
    // bare platform, is still switched on or off but takes no colour.
    if (!stage || stage->transform().childCount() < 2) return;
    engine::GameObject& highlight = stage->transform().GetChild(1)->gameObject();
    if (auto* renderer = highlight.GetComponent<engine::Renderer>())
        if (auto material = renderer->material()) material->SetColor("_Color", color);
    highlight.SetActive(shown);
}

// ---- Loading and saving ----

void DeployBench::ReloadCachedData() {
    // Starts from an empty map and inserts the stages in platform order, then the overflow
    // holders, so that the order of the map matches the order of the saved fields.
    deployCachedDataDic_ = std::make_unique<CachedDataMap>();
    const std::vector<Entry> saved = BenchText::ReadBench(Model::SaveObject().TroopDeployControllerCache);
    for (std::size_t i = 0; i < kStageCount; ++i) {
        engine::GameObject* stage = PlatformStage(platform_.get(), i);
        // A stage past the end of the saved list still gets a map entry, holding null. That null
        // is what marks it as a free place for PutOnBench and RequestUnitCachePermission.
        Entry entry = i < saved.size() ? saved[i] : nullptr;
        if (!stage) {
            // A platform with fewer stages: the entry waits in a holder.
            if (entry) AddHolder(entry);
            continue;
        }
        SetStageHighlight(stage, kUnselectColor, false);
        deployCachedDataDic_->insert_or_assign(stage, entry);
    }
    // Saved entries beyond the 14th each get a holder; the next RefreshCachedView(true) moves them
    // onto stages that are free.
    for (std::size_t i = kStageCount; i < saved.size(); ++i) AddHolder(saved[i]);

    deployCallUnitsCached_ = rules_.restoresOffer ? std::make_unique<CallUnitList>(BenchText::ReadOffer(
                                                        Model::SaveObject().TroopDeployControllerCallCache))
                                                  : std::make_unique<CallUnitList>();
    // Covers a first run, an empty stored offer and rules that never restore one. SaveCachedData
    // also rewrites the bench string from the map, so this step must stay after the map has been
    // filled completely.
    if (deployCallUnitsCached_->empty()) {
        RefreshCallUnitCached();
        SaveCachedData();
        Model::SaveObject().Save();
    }
}

void DeployBench::SaveCachedData() {
    // Without a map the stored string is left alone, which preserves the fields appended to it by
    // pushes made outside deployment.
    if (deployCachedDataDic_) {
        // Every stage keeps its field; holders emptied at the end are left out, so the
        // string does not grow with every overflow of past deployments.
        std::vector<Entry> places;
        std::size_t stages = 0;
        // `stages` ends up as the number of places up to and including the last stage. With 14
        // stages followed by one filled and one emptied holder, `places` has 16 items and `stages`
        // is 14, so the empty stages keep their fields while the trailing empty holder may be
        // dropped.
        for (auto& [place, entry] : *deployCachedDataDic_) {
            places.push_back(entry);
            if (!IsHolder(place)) stages = places.size();
        }
        Model::SaveObject().TroopDeployControllerCache = BenchText::WriteBench(places, stages);
    }
    if (deployCallUnitsCached_)
        Model::SaveObject().TroopDeployControllerCallCache = BenchText::WriteOffer(*deployCallUnitsCached_);
}

// ---- Filling ----

bool DeployBench::PushNewCacheUnit(std::int32_t unitId, bool needSave) {
    // needSave matters only on this path. With a live map the entry stays in memory until
    // SaveCachedData or ConfirmModify runs.
    if (!deployCachedDataDic_) {
        AppendToSavedBench("|" + std::to_string(unitId) + ":");
        if (needSave) Model::SaveObject().Save();
        return true;
    }
    // A troop's save text starts with its star level; a building's holds its components,
    // of which a new one has none.
    const UnitVO& vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    const bool building = vo.isTowerUnitVO() || vo.FunctionType == UnitVO::FunctionWall;
    Entry entry = std::make_shared<EntryPair>(unitId, building ? "" : "0");
    // No free place is required: a full bench grows by a holder. Callers that want to refuse a
    // unit on a full bench ask RequestUnitCachePermission first.
    PutOnBench(entry);
    // Must be set before the refresh, because RefreshPlace compares each entry with NewData by
    // pointer to decide where the arrival effect plays.
    NewData = entry;
    RefreshCachedView(true);
    return true;
}

bool DeployBench::RequestUnitCachePermission() const {
    if (!deployCachedDataDic_) return true;
    // Empty holders do not count as room; only a free stage does. With no map the answer is yes,
    // since the push then goes to the saved string.
    for (const auto& [place, entry] : *deployCachedDataDic_)
        if (!entry && !IsHolder(place)) return true;
    return false;
}

bool DeployBench::PushNewCachedComponent(std::int32_t componentId) {
    if (!deployCachedDataDic_) {
        // Components share the bench with units and are told apart by a negative key: component 12
        // is stored as "|-12:0".
        AppendToSavedBench("|" + std::to_string(-componentId) + ":0");
        Model::SaveObject().Save();
        return true;
    }
    PutOnBench(std::make_shared<EntryPair>(-componentId, "0"));
    RefreshCachedView(true);
    return true;
}

// Requires an existing map; both push methods check for it first. Any empty place is taken in map
// order, including a holder emptied earlier, which avoids creating another one.
void DeployBench::PutOnBench(const Entry& entry) {
    for (auto& [place, held] : *deployCachedDataDic_) {
        if (held) continue;
        held = entry;
        return;
    }
    AddHolder(entry);
}

engine::GameObject* DeployBench::AddHolder(const Entry& entry) {
    if (!deployCachedDataDic_) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create(kHolderName);
    // Far from the platform, so that a figure standing on a holder stays out of sight until its
    // entry moves to a stage.
    holder->transform().SetPosition({-1000.f, -1000.f, -1000.f});
    // Listed separately from the map so that DestroyPlatform can still find the holder after the
    // map has been reset.
    holders_.emplace_back(holder);
    deployCachedDataDic_->insert_or_assign(holder, entry);
    return holder;
}

bool DeployBench::IsHolder(const engine::GameObject* place) {
    // Holders are recognised by name alone, so a stage in a platform template must not have this
    // text anywhere in its name.
    return place && place->name().find(kHolderName) != std::string::npos;
}

void DeployBench::ReSortDeployCachedDataDic() {
    if (!deployCachedDataDic_) return;
    // Free stages are gathered in platform order and filled from the front. With stages 3 and 5
    // free and holders carrying A, B and C, A goes to stage 3, B to stage 5, and C stays in its
    // holder.
    std::deque<engine::GameObject*> freeStages;
    for (std::size_t i = 0; i < kStageCount; ++i) {
        engine::GameObject* stage = PlatformStage(platform_.get(), i);
        if (!stage) continue;
        const Entry* held = deployCachedDataDic_->get(stage);
        if (!held || !*held) freeStages.push_back(stage);
    }
    for (auto& [place, entry] : *deployCachedDataDic_) {
        if (freeStages.empty()) break;
        if (!IsHolder(place) || !entry) continue;
        deployCachedDataDic_->insert_or_assign(freeStages.front(), entry);
        freeStages.pop_front();
        // The emptied holder remains in the map as a free place; it can be reused by PutOnBench
        // and is destroyed only with the platform.
        entry = nullptr;
    }
}

// ---- Drawing ----

glm::vec3 DeployBench::PlacePosition(engine::GameObject* place) {
    if (!place) return glm::vec3(0.f);
    if (IsHolder(place)) return place->transform().position();
    // Units stand on the stage's build point; a stage without one falls back to its own position,
    // and a null place gives the origin.
    if (engine::Transform* point = place->transform().FindDeep("BuildPoint")) return point->position();
    return place->transform().position();
}

void DeployBench::RefreshPlace(engine::GameObject* place, const Entry& entry) {
    // Relies on the figure map existing; RefreshCachedView creates it before drawing any place.
    auto& display = *deployCachedUnitsDic_;
    auto found = display.find(place);
    if (!entry) {
        if (found != display.end()) {
            if (found->second) found->second->Clear();
            display.erase(found);
        }
        return;
    }
    std::shared_ptr<CacheUnit>& shown = display[place];
    // A figure object is either a unit or a component for its whole life, so when the sign of the
    // key no longer matches its kind it is cleared and a new one is made.
    if (shown && ((shown->CacheUnitType == CacheUnitType::Unit && entry->Key < 0) ||
                  (shown->CacheUnitType == CacheUnitType::Component && entry->Key >= 1))) {
        shown->Clear();
        shown.reset();
    }
    if (!shown) shown = std::make_shared<CacheUnit>(entry->Key);

    if (shown->CacheUnitType == CacheUnitType::Unit) {
        // Reuses the figure when the place still shows the same unit. Otherwise an unchanged star
        // level is enough to keep it, so a save text that differs only after the level does not
        // trigger a rebuild unless reappliesSave is set.
        if (shown->ID == entry->Key && !shown->Units.empty() && shown->Units.front()) {
            if (rules_.reappliesSave) {
                shown->Units.front()->FromSaveValue(entry->Value);
                return;
            }
            if (shown->Units.front()->StarLevel == TranslateSaveToLevel(entry->Value)) return;
        }
        shown->Clear();
        const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(entry->Key);
        // The ID comparison rejects a lookup that returned some other record, so an unknown id
        // ends in the warning below rather than in a wrong figure.
        AUnit* unit = vo.ID == entry->Key ? UnitFactory::BuildUnit(Fight(), vo) : nullptr;
        if (!unit) {
            // The entry stays on the bench (and in the save); only its figure is missing.
            engine::log::Warning("The bench cannot show unit {}: no such unit", entry->Key);
            // Units stays empty, so the reuse test above fails and the next refresh tries to build
            // the figure again.
            shown->ID = entry->Key;
            return;
        }
        unit->ShowPlugSlotView();
        unit->FromSaveValue(entry->Value);
        if (unit->TF()) unit->TF()->SetParent(&place->transform());
        unit->SetObstacleFalse();
        glm::vec3 at = PlacePosition(place);
        if (vo.isFlyCreatureUnitVO()) {
            unit->TurnShadowMode(ShadowCasterMode::Simple, 1.f);
            // Flying units hover one unit above the build point; on a holder the height does not
            // matter.
            if (!IsHolder(place)) at += glm::vec3(0.f, 1.f, 0.f);
        } else {
            unit->TurnShadowMode(ShadowCasterMode::Simple);
        }
        unit->SetActorPosition(at);
        // Pointer identity survives the move from a holder to a stage, because the same shared
        // entry is handed over. The effect follows the positioning so that it appears where the
        // unit stands, and clearing NewData keeps it from playing again on later refreshes.
        if (entry == NewData) {
            EffectFactory::BuildEffect(EffectType::FlashExplosion, unit->PivotPosition(), 3.f);
            NewData = nullptr;
        }
        unit->ShowStarUI();
        shown->ID = entry->Key;
        shown->Units.push_back(unit);
        return;
    }
    // Negating the key restores the component id: an entry with key -12 shows component 12.
    if (shown->ID != entry->Key) shown->InitComponentContent(-entry->Key, place->transform().position());
    if (shown->Component) {
        engine::Transform* point = place->transform().FindDeep("BuildPoint");
        shown->Component->ShowView(point ? point : &place->transform());
    }
}

void DeployBench::RefreshCachedView(bool needReSort) {
    if (!deployCachedDataDic_) {
        if (deployCachedUnitsDic_) {
            for (auto& [place, shown] : *deployCachedUnitsDic_)
                if (shown) shown->Clear();
            deployCachedUnitsDic_.reset();
        }
        return;
    }
    // Sorting comes before drawing, so an entry that has just left a holder is drawn on its new
    // stage in the same pass.
    if (needReSort) ReSortDeployCachedDataDic();
    if (!deployCachedUnitsDic_) deployCachedUnitsDic_ = std::make_unique<CachedUnitsMap>();
    for (auto& [place, entry] : *deployCachedDataDic_) RefreshPlace(place, entry);

    // Marks are rebuilt from nothing on every refresh. Clearing before the rule check also removes
    // old marks when marksMerges has been switched off.
    ClearCachedCanBeCombinedViewSign();
    if (!rules_.marksMerges) return;
    auto firstUnit = [this](engine::GameObject* place) -> AUnit* {
        auto found = deployCachedUnitsDic_->find(place);
        if (found == deployCachedUnitsDic_->end() || !found->second) return nullptr;
        const CacheUnit& shown = *found->second;
        if (shown.CacheUnitType != CacheUnitType::Unit || shown.Units.empty()) return nullptr;
        return shown.Units.front();
    };
    auto troopFirstUnit = [](const UnitList& units) -> AUnit* { return units.empty() ? nullptr : units.front(); };

    // While a troop is being moved, only its possible partners are marked: bench figures and
    // placed troops with the same unit id and star level. The general pair search below is
    // skipped.
    if (!field_.movedPreview.empty() && field_.movedPreview.front()) {
        const AUnit* moved = field_.movedPreview.front();
        const std::int32_t id = moved->VO().ID;
        const std::int32_t star = moved->StarLevel;
        for (auto& [place, entry] : *deployCachedDataDic_)
            if (AUnit* unit = firstUnit(place); unit && unit->VO().ID == id && unit->StarLevel == star)
                MarkCachedPlace(place);
        for (const auto& [handle, troop] : field_.placed)
            if (AUnit* unit = troopFirstUnit(troop.Units); unit && unit->VO().ID == id && unit->StarLevel == star)
                MarkPlacedTroop(handle);
        return;
    }

    // Counts copies per (unit id, star level) over bench figures and the fight's troop records
    // together. One unit 1010 at level 0 on the bench and one in the field give a count of 2, so
    // both are marked; a lone copy gets nothing. Without a fight only the bench is counted.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> counts;
    for (auto& [place, shown] : *deployCachedUnitsDic_) {
        if (!shown || shown->CacheUnitType != CacheUnitType::Unit) continue;
        for (const AUnit* unit : shown->Units)
            if (unit) ++counts[{unit->VO().ID, unit->StarLevel}];
    }
    if (IBattleBody* fight = Fight())
        for (const auto& [id, saves] : fight->Placement().TroopProperties())
            for (const std::string& save : saves) ++counts[{id, TranslateSaveToLevel(save)}];
    for (const auto& [key, count] : counts) {
        if (count < 2) continue;
        for (auto& [place, entry] : *deployCachedDataDic_)
            if (AUnit* unit = firstUnit(place); unit && unit->VO().ID == key.first && unit->StarLevel == key.second)
                MarkCachedPlace(place);
        for (const auto& [handle, troop] : field_.placed)
            if (AUnit* unit = troopFirstUnit(troop.Units);
                unit && unit->VO().ID == key.first && unit->StarLevel == key.second)
                MarkPlacedTroop(handle);
    }
}

void DeployBench::MarkCachedPlace(engine::GameObject* place) {
    engine::GameObject* mark = ControllerWorld::CloneAssign(MergeMarkTemplate);
    if (!mark) return;
    mark->transform().SetPosition(PlacePosition(place));
    mark->transform().SetParent(&place->transform());
    CachedUnitsCanBeCombineSign.push_back(mark);
}

void DeployBench::MarkPlacedTroop(engine::GameObject* handle) {
    if (!handle) return;
    // The mark is keyed by the cell of the normalized position. The 0.01 shift is used for that
    // lookup only; the mark itself is placed at p, raised by 0.1.
    const glm::vec3 p = ControllerWorld::NormalizeDoubleGridSetPos(Fight(), handle->transform().position());
    std::int32_t x = 0;
    std::int32_t z = 0;
    ControllerWorld::LocationIndexOf(Fight(), p + glm::vec3(0.01f, 0.f, 0.01f), x, z);
    engine::GameObject* existing = nullptr;
    // Checked before cloning, so two handles that resolve to the same cell share one mark and no
    // surplus clone is left unrecorded.
    if (BattleUnitsCanBeCombineSign.TryGetByTKey(x, z, existing)) return;
    engine::GameObject* mark = ControllerWorld::CloneAssign(MergeMarkTemplate);
    if (!mark) return;
    mark->transform().SetPosition(p + glm::vec3(0.f, 0.1f, 0.f));
    BattleUnitsCanBeCombineSign.TryAdd(x, z, mark);
}

void DeployBench::ClearCachedCanBeCombinedViewSign() {
    // Both collections hold plain pointers, so they are emptied together with the destruction of
    // the marks.
    for (engine::GameObject* mark : CachedUnitsCanBeCombineSign) GameObjectExtension::Destroy(mark, 0.f);
    CachedUnitsCanBeCombineSign.clear();
    BattleUnitsCanBeCombineSign.ForeachValue([](const std::int32_t&, const std::int32_t&, engine::GameObject*& mark) {
        GameObjectExtension::Destroy(mark, 0.f);
    });
    BattleUnitsCanBeCombineSign.Clear();
}

// Drops entries and figures without saving them; unsaved changes have to go through SaveCachedData
// or ConfirmModify first. The offer, the pending stars, the merge marks and the holder objects are
// left as they are.
void DeployBench::ClearCachedDataAndView() {
    deployCachedDataDic_.reset();
    if (deployCachedUnitsDic_) {
        for (auto& [place, shown] : *deployCachedUnitsDic_)
            if (shown) shown->Clear();
        deployCachedUnitsDic_.reset();
    }
    NewData = nullptr;
}

bool DeployBench::HasUnitsCached() const {
    if (!deployCachedDataDic_) return false;
    for (const auto& [place, entry] : *deployCachedDataDic_)
        if (entry && entry->Key >= 1) return true;
    return false;
}

// ---- Pending battle stars ----

std::int32_t DeployBench::CheckTempBattleStar() const {
    // The spendable amount is the recorded stars plus the unconfirmed change. With 10 recorded and
    // 5 pending, a price of 12 is affordable in InFinishTempBattleStar, as 15 - 12 is not
    // negative.
    return RecordCentre::CheckRecord(RecordType::BattleStar, ControllerWorld::BattleTag(Fight())) + SellUnitStarChangeCached;
}

bool DeployBench::InFinishTempBattleStar(std::int32_t star) const { return CheckTempBattleStar() - star >= 0; }

void DeployBench::ChangeTempBattleStar(std::int32_t changeValue) { SellUnitStarChangeCached += changeValue; }

void DeployBench::ClearTempBattleStar() {
    // Passes the pending change on to the star record before zeroing it. To discard the change
    // instead, ResetPendingBattleStars is the call to use.
    if (SellUnitStarChangeCached != 0)
        RecordCentre::GetRecord(RecordType::BattleStar, SellUnitStarChangeCached, ControllerWorld::BattleTag(Fight()), 0.5f);
    SellUnitStarChangeCached = 0;
}

void DeployBench::ConfirmModify() {
    // The bench, the troop record and the battle stars reach the store together.
    DataBase::SavePoint point("bench change", [](bool written) {
        if (!written)
            engine::log::Warning(
                "BattleControllerNew: a bench change was not written; it is written with the next save");
    });
    ClearTempBattleStar();
    // This only refreshes the texts inside the save object, so it has to come before the Save call
    // that writes them out.
    SaveCachedData();
    if (IBattleBody* fight = Fight()) {
        fight->Placement().CodeTroopsDeployPermissionAndSave();
        fight->Placement().CodeAndSaveTroopsPositions();
    }
    Model::SaveObject().Save();
    RecordCentre::Save();
}

// ---- Call-unit offer ----

void DeployBench::RefreshCallUnitCached() {
    std::vector<std::int32_t> pool;
    for (const LevelStruct* level : Singleton<LevelSystem>::Dock().GetLevelUpList(LevelStruct::UnitLevel)) {
        if (!level || !level->isUnlockUsed()) continue;
        const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(level->UnitId);
        // Heroes and non-warriors are left out, as are levels whose unit id does not resolve to a
        // matching record.
        if (vo.ID != level->UnitId || !vo.isWarriorUnitVO() || vo.isHeroCreatureUnitVO()) continue;
        pool.push_back(level->UnitId);
    }
    deployCallUnitsCached_ = std::make_unique<CallUnitList>();
    // The offer stays an empty list, which makes the next ReloadCachedData attempt a new draw.
    // Returning here also keeps the loop below from indexing an empty pool.
    if (pool.empty()) {
        // Nothing unlocked to summon: no offer rather than a draw from nothing.
        engine::log::Info("No unlocked warrior to offer for summoning");
        return;
    }
    // The offer is the fight's: its draws come from the fight's stream.
    RandomStream& random = fight_ ? fight_->Random() : RandomHelper::Stream();
    const SaveObject& save = Model::SaveObject();
    const bool firstSummon = rules_.firstSummonGuide && save.MaxMap <= 1 && save.MaxMission <= 2 &&
                             DataBase::GetInt(kFirstSummonGuide, 0) < 2;
    // Slots are drawn independently, so the same unit can appear more than once. The pool index
    // depends on RandomNumber excluding its upper bound.
    while (deployCallUnitsCached_->size() < 3) {
        std::int32_t id = pool[static_cast<std::size_t>(random.RandomNumber(0, static_cast<int>(pool.size())))];
        // The draw above is made even when its result is replaced, and so is the one below, so
        // each slot takes two numbers from the stream whether or not the guide is running.
        if (firstSummon) id = kFirstSummonUnit;
        // The summon guide frames the first slot and lets presses through only there:
        // while it runs every slot is a paid call, which any player can make.
        const bool video = random.RandomNumber(0, 1000) < 17 && !firstSummon;
        // A cost of -1 marks a slot that is not paid for in the usual way. Results 0 to 16 out of
        // 1000 give it, about 1.7 percent of slots outside the guide.
        const std::int32_t cost = video ? -1 : Define::Setting::DefaultCallTroopCost;
        deployCallUnitsCached_->push_back(std::make_shared<Pair<std::int32_t, std::int32_t>>(id, cost));
    }
}

void DeployBench::ReleaseCallUnitCached() { deployCallUnitsCached_.reset(); }

// ---- Save texts ----

std::int32_t DeployBench::TranslateSaveToLevel(const std::optional<std::string>& unitSave) {
    if (!unitSave || unitSave->empty()) return 0;
    std::string_view text(*unitSave);
    // Cutting at the caret comes before cutting at the comma: in "2^SP,40" the first comma lies
    // behind the caret, and the piece before it would be "2^SP", not a number. Empty or unreadable
    // text counts as level 0.
    text = text.substr(0, text.find('^'));
    if (text.empty()) return 0;
    std::int32_t level = 0;
    if (!SaveText::ReadInt(text.substr(0, text.find(',')), level)) return 0;
    return level;
}

std::optional<std::vector<std::int32_t>> DeployBench::GetPluggedComponents(
    const std::optional<std::string>& unitSave) {
    if (!unitSave) return std::nullopt;
    const std::size_t caret = unitSave->find('^');
    if (caret == std::string::npos) return std::nullopt;
    std::vector<std::int32_t> ids;
    // The ids start four characters after the caret, past "^SP,". In "2,31^SP,40" the caret is at
    // 4, reading starts at 8 and the result is 40. A text too short for that yields an empty list,
    // which differs from the nullopt returned when there is no caret.
    if (caret + 4 > unitSave->size()) return ids;
    for (std::string_view piece : SaveText::Split(std::string_view(*unitSave).substr(caret + 4), ',')) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(piece, id)) ids.push_back(id);
        else if (!piece.empty()) SaveText::LogSkipped("a unit's plug components", piece);
    }
    return ids;
}

// ---- Entries ----

DeployBench::CachedDataMap& DeployBench::ResetMap() {
    deployCachedDataDic_ = std::make_unique<CachedDataMap>();
    return *deployCachedDataDic_;
}

DeployBench::Entry DeployBench::EntryOf(engine::GameObject* stage) const {
    if (!deployCachedDataDic_ || !stage) return nullptr;
    const Entry* entry = deployCachedDataDic_->get(stage);
    // Null stands for an empty place as well as for an object that is not on the bench;
    // IsBenchPlace tells the two apart.
    return entry ? *entry : nullptr;
}

bool DeployBench::IsBenchPlace(engine::GameObject* place) const {
    return place && deployCachedDataDic_ && deployCachedDataDic_->contains(place);
}

void DeployBench::SetEntry(engine::GameObject* stage, Entry entry) {
    if (!deployCachedDataDic_ || !stage) return;
    (*deployCachedDataDic_)[stage] = std::move(entry);
}

void DeployBench::KeepOnBench(std::int32_t unitId, const std::string& save) {
    auto entry = std::make_shared<EntryPair>(unitId, save);
    if (deployCachedDataDic_) {
        // Unlike PutOnBench, this passes over empty holders and looks for a free stage only. The
        // figures are not redrawn here, so the caller has to follow with RefreshCachedView.
        for (auto& [place, held] : *deployCachedDataDic_)
            if (!held && !IsHolder(place)) {
                held = entry;
                return;
            }
        AddHolder(entry);
        return;
    }
    engine::log::Warning("BattleControllerNew: troop {} kept on the bench outside deployment", unitId);
    PushNewCacheUnit(unitId, true);
}

} // namespace KV
