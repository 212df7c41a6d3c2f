/*
 * Keeps the deploy bench: a map from stage objects to saved entries, a second map of the figures
 * drawn for them, and the summon offer. Loading turns the save texts into entries; pushes change
 * them, and RefreshCachedView then moves overflow onto free stages, redraws and marks equal units.
 * Positive keys are units, negative keys are components. A change on a loaded bench is stored only
 * once SaveCachedData has written the texts and the save object is saved, which ConfirmModify does
 * together with the pending battle stars. Save-text parsing, grid snapping and tap handles live
 * here too.
 */
#include <cmath>
#include <map>
#include <string_view>
#include <utility>

#include "battle/combat/EffectFactory.h"
#include "battle/combat/EffectType.h"
#include "battle/manager/controller/BattleControllerNew.h"
#include "battle/manager/controller/BenchText.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/AUnitComponent.h"
#include "battle/units/base/UnitFactory.h"
#include "battle/units/support/CacheUnit.h"
#include "contracts/IBattleModel.h"
#include "contracts/SaveText.h"
#include "core/define/Define.h"
#include "core/helpers/RandomHelper.h"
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
#include "tutorial/GuideKey.h"

namespace KV {
namespace {

constexpr std::string_view kBenchTag = "CT";
// The first-summon tutorial offers only this unit.
constexpr std::int32_t kFirstSummonUnit = 1010;

// Appends "|key:value" to the bench string of the save object (tag first when empty).
void AppendToSavedBench(const std::string& field) {
    // Works on the text alone, for a bench that is not loaded; SaveCachedData on a loaded bench
    // would replace the whole string. Starting from an empty text, unit 1010 and then component 7
    // give "CT|1010:|-7:0".
    std::string& bench = Model::SaveObject().TroopDeployControllerCache;
    if (bench.empty()) bench = std::string(kBenchTag);
    bench += field;
}

// Null for a missing platform or an index past its last child, so callers can walk up to
// kStageCount on a smaller platform.
engine::GameObject* PlatformStage(engine::GameObject* platform, std::size_t index) {
    if (!platform) return nullptr;
    engine::Transform& tf = platform->transform();
    if (static_cast<int>(index) >= tf.childCount()) return nullptr;
    return &tf.GetChild(static_cast<int>(index))->gameObject();
}

} // namespace

// ---- Loading and saving ----

void BattleControllerNew::ReloadCachedData() {
    deployCachedDataDic_ = std::make_unique<CachedDataMap>();
    const std::vector<Entry> saved = BenchText::ReadBench(Model::SaveObject().TroopDeployControllerCache);
    for (std::size_t i = 0; i < kStageCount; ++i) {
        engine::GameObject* stage = PlatformStage(DeployPlatformGO_.get(), i);
        // Fields match stages by position. A stage past the end of the saved fields still enters
        // the map with a null entry, because free places are found by walking the map.
        Entry entry = i < saved.size() ? saved[i] : nullptr;
        if (!stage) {
            // A platform with fewer stages: the entry waits in a holder.
            if (entry) AddHolder(entry);
            continue;
        }
        SetStageHighlight(stage, unselectColor, false);
        deployCachedDataDic_->insert_or_assign(stage, entry);
    }
    for (std::size_t i = kStageCount; i < saved.size(); ++i) AddHolder(saved[i]);

    deployCallUnitsCached_ =
        std::make_unique<CallUnitList>(BenchText::ReadOffer(Model::SaveObject().TroopDeployControllerCallCache));
    // The fresh draw is saved at once, so loading again shows the same offer instead of rolling a
    // new one.
    if (deployCallUnitsCached_->empty()) {
        RefreshCallUnitCached();
        SaveCachedData();
        Model::SaveObject().Save();
    }
}

void BattleControllerNew::SaveCachedData() {
    // Without a loaded bench the saved text stays as it is, which keeps fields that were appended
    // straight to it.
    if (deployCachedDataDic_) {
        // Every stage keeps its field; holders emptied at the end are left out, so the
        // string does not grow with every overflow of past deployments.
        std::vector<Entry> places;
        // Ends as one past the last stage in walk order. With two stages and one holder behind
        // them, places has three fields and stages is 2, so the writer can tell the fixed fields
        // from the overflow.
        std::size_t stages = 0;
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

bool BattleControllerNew::PushNewCacheUnit(std::int32_t unitId, bool needSave) {
    // With no bench loaded the unit goes into the save text and shows up at the next
    // ReloadCachedData. needSave matters only here; on a loaded bench the caller has to save
    // later.
    if (!deployCachedDataDic_) {
        AppendToSavedBench("|" + std::to_string(unitId) + ":");
        if (needSave) Model::SaveObject().Save();
        return true;
    }
    Entry entry = std::make_shared<EntryPair>(unitId, "0");
    PutOnBench(entry);
    // Set before the refresh, because RefreshPlace compares pointers with NewData to flash just
    // this entry, even when an equal unit is already on the bench.
    NewData = entry;
    RefreshCachedView(true);
    return true;
}

// Only a free stage counts as room; an empty holder does not. The push methods do not ask this
// themselves: they accept the entry and let it overflow, so a caller that wants a limit must check
// first.
bool BattleControllerNew::RequestUnitCachePermission() const {
    if (!deployCachedDataDic_) return true;
    for (const auto& [place, entry] : *deployCachedDataDic_)
        if (!entry && !IsHolder(place)) return true;
    return false;
}

bool BattleControllerNew::PushNewCachedComponent(std::int32_t componentId) {
    if (!deployCachedDataDic_) {
        // The minus sign is what marks a component: component 7 is stored under key -7.
        AppendToSavedBench("|" + std::to_string(-componentId) + ":0");
        Model::SaveObject().Save();
        return true;
    }
    PutOnBench(std::make_shared<EntryPair>(-componentId, "0"));
    RefreshCachedView(true);
    return true;
}

// Needs a loaded bench. Takes the first empty place in walk order, which may be a holder emptied
// earlier, and adds a holder only when none is free, so an entry is not refused.
void BattleControllerNew::PutOnBench(const Entry& entry) {
    for (auto& [place, held] : *deployCachedDataDic_) {
        if (held) continue;
        held = entry;
        return;
    }
    AddHolder(entry);
}

engine::GameObject* BattleControllerNew::AddHolder(const Entry& entry) {
    if (!deployCachedDataDic_) return nullptr;
    engine::GameObject* holder = engine::GameObject::Create(kHolderName);
    // Parks the holder, and the figure drawn at it, far away from the field.
    holder->transform().SetPosition({-1000.f, -1000.f, -1000.f});
    holders_.emplace_back(holder);
    deployCachedDataDic_->insert_or_assign(holder, entry);
    return holder;
}

bool BattleControllerNew::IsHolder(const engine::GameObject* place) {
    // The name is the only thing that tells a holder from a stage, so no stage may have
    // kHolderName within its own name.
    return place && place->name().find(kHolderName) != std::string::npos;
}

void BattleControllerNew::ReSortDeployCachedDataDic() {
    if (!deployCachedDataDic_) return;
    std::deque<engine::GameObject*> freeStages;
    for (std::size_t i = 0; i < kStageCount; ++i) {
        engine::GameObject* stage = PlatformStage(DeployPlatformGO_.get(), i);
        if (!stage) continue;
        // Free stages are collected in platform order, so the overflow fills the lowest free index
        // first: with stages 2 and 5 free, the first full holder walked goes to 2 and the next to
        // 5.
        const Entry* held = deployCachedDataDic_->get(stage);
        if (!held || !*held) freeStages.push_back(stage);
    }
    for (auto& [place, entry] : *deployCachedDataDic_) {
        if (freeStages.empty()) break;
        if (!IsHolder(place) || !entry) continue;
        deployCachedDataDic_->insert_or_assign(freeStages.front(), entry);
        freeStages.pop_front();
        // Cleared only after the stage has its copy of the pointer. The emptied holder stays in
        // the map and can take a later overflow.
        entry = nullptr;
    }
}

// ---- Drawing ----

glm::vec3 BattleControllerNew::PlacePosition(engine::GameObject* place) {
    if (!place) return glm::vec3(0.f);
    if (IsHolder(place)) return place->transform().position();
    if (engine::Transform* point = place->transform().FindDeep("BuildPoint")) return point->position();
    return place->transform().position();
}

void BattleControllerNew::RefreshPlace(engine::GameObject* place, const Entry& entry) {
    auto& display = *deployCachedUnitsDic_;
    auto found = display.find(place);
    // A null entry removes the figure as well; this is how a holder's figure goes away after its
    // entry has moved to a stage. deployCachedUnitsDic_ must exist before this method is called.
    if (!entry) {
        if (found != display.end()) {
            if (found->second) found->second->Clear();
            display.erase(found);
        }
        return;
    }
    std::shared_ptr<CacheUnit>& shown = display[place];
    // A place can change from unit to component or back between refreshes. The old content is
    // cleared first, since a CacheUnit shows only one of the two kinds.
    if (shown && ((shown->CacheUnitType == CacheUnitType::Unit && entry->Key < 0) ||
                  (shown->CacheUnitType == CacheUnitType::Component && entry->Key >= 1))) {
        shown->Clear();
        shown.reset();
    }
    if (!shown) shown = std::make_shared<CacheUnit>(entry->Key);

    if (shown->CacheUnitType == CacheUnitType::Unit) {
        // Same id and same star level: the standing figure is kept, so a refresh of the whole
        // bench rebuilds only places where one of these differs.
        if (shown->ID == entry->Key && !shown->Units.empty() && shown->Units.front() &&
            shown->Units.front()->StarLevel == TranslateSaveToLevel(entry->Value))
            return;
        shown->Clear();
        const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(entry->Key);
        // The lookup returns a value, not a pointer, so comparing the ids is how an unknown unit
        // is noticed before building.
        AUnit* unit = vo.ID == entry->Key ? UnitFactory::BuildUnit(vo) : nullptr;
        if (!unit) {
            // The entry stays on the bench (and in the save); only its figure is missing.
            engine::log::Warning("The bench cannot show unit {}: no such unit", entry->Key);
            // Units stays empty here, so the early return above does not apply and the next
            // refresh tries to build the figure again.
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
            // Flying units hover one unit above their stage; at a holder the lift is left out.
            if (!IsHolder(place)) at += glm::vec3(0.f, 1.f, 0.f);
        } else {
            unit->TurnShadowMode(ShadowCasterMode::Simple);
        }
        unit->SetActorPosition(at);
        if (entry == NewData) {
            EffectFactory::BuildEffect(EffectType::FlashExplosion, unit->PivotPosition(), 3.f);
            // Cleared after the first drawing, so later refreshes do not repeat the flash.
            NewData = nullptr;
        }
        unit->ShowStarUI();
        shown->ID = entry->Key;
        shown->Units.push_back(unit);
        return;
    }
    // Negating the key gives back the component id: key -7 loads component 7.
    if (shown->ID != entry->Key) shown->InitComponentContent(-entry->Key, place->transform().position());
    if (shown->Component) {
        engine::Transform* point = place->transform().FindDeep("BuildPoint");
        shown->Component->ShowView(point ? point : &place->transform());
    }
}

void BattleControllerNew::RefreshCachedView(bool needReSort) {
    // An unloaded bench must not leave figures standing, so the display map is cleared and dropped
    // with it.
    if (!deployCachedDataDic_) {
        if (deployCachedUnitsDic_) {
            for (auto& [place, shown] : *deployCachedUnitsDic_)
                if (shown) shown->Clear();
            deployCachedUnitsDic_.reset();
        }
        return;
    }
    // Moving entries comes before drawing; otherwise an entry in a holder would be drawn far away
    // although a stage is free.
    if (needReSort) ReSortDeployCachedDataDic();
    if (!deployCachedUnitsDic_) deployCachedUnitsDic_ = std::make_unique<CachedUnitsMap>();
    for (auto& [place, entry] : *deployCachedDataDic_) RefreshPlace(place, entry);

    // Marks are rebuilt from nothing on each refresh, since the units they stood on may have
    // moved, merged or gone.
    ClearCachedCanBeCombinedViewSign();
    auto firstUnit = [this](engine::GameObject* place) -> AUnit* {
        auto found = deployCachedUnitsDic_->find(place);
        if (found == deployCachedUnitsDic_->end() || !found->second) return nullptr;
        const CacheUnit& shown = *found->second;
        if (shown.CacheUnitType != CacheUnitType::Unit || shown.Units.empty()) return nullptr;
        return shown.Units.front();
    };
    auto troopFirstUnit = [](const UnitList& units) -> AUnit* { return units.empty() ? nullptr : units.front(); };

    // While a unit is being moved, one equal unit is enough for a mark, because the moved one is
    // its partner. The general count below is then skipped, so pairs unrelated to the moved unit
    // stay unmarked.
    if (!toShowMovedUnits.empty() && toShowMovedUnits.front()) {
        const AUnit* moved = toShowMovedUnits.front();
        const std::int32_t id = moved->VO().ID;
        const std::int32_t star = moved->StarLevel;
        for (auto& [place, entry] : *deployCachedDataDic_)
            if (AUnit* unit = firstUnit(place); unit && unit->VO().ID == id && unit->StarLevel == star)
                MarkCachedPlace(place);
        for (auto& [handle, troop] : SetedTroopsHistory)
            if (AUnit* unit = troopFirstUnit(troop.Units); unit && unit->VO().ID == id && unit->StarLevel == star)
                MarkPlacedTroop(handle);
        return;
    }

    // Counts by id and star level over bench figures and the manager's troop saves. One unit 1010
    // at star 1 on the bench and one saved as "1" among the troops give {1010, 1} a count of 2, so
    // both places qualify. Components are left out.
    std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t> counts;
    for (auto& [place, shown] : *deployCachedUnitsDic_) {
        if (!shown || shown->CacheUnitType != CacheUnitType::Unit) continue;
        for (const AUnit* unit : shown->Units)
            if (unit) ++counts[{unit->VO().ID, unit->StarLevel}];
    }
    if (IBattleManager* manager = Manager())
        for (const auto& [id, saves] : manager->TroopProperties())
            for (const std::string& save : saves) ++counts[{id, TranslateSaveToLevel(save)}];
    for (const auto& [key, count] : counts) {
        if (count < 2) continue;
        for (auto& [place, entry] : *deployCachedDataDic_)
            if (AUnit* unit = firstUnit(place); unit && unit->VO().ID == key.first && unit->StarLevel == key.second)
                MarkCachedPlace(place);
        for (auto& [handle, troop] : SetedTroopsHistory)
            if (AUnit* unit = troopFirstUnit(troop.Units);
                unit && unit->VO().ID == key.first && unit->StarLevel == key.second)
                MarkPlacedTroop(handle);
    }
}

void BattleControllerNew::MarkCachedPlace(engine::GameObject* place) {
    engine::GameObject* mark = CloneAssign("ConbineSign");
    if (!mark) return;
    mark->transform().SetPosition(PlacePosition(place));
    mark->transform().SetParent(&place->transform());
    CanechedUnitsCanBeConbineSign.push_back(mark);
}

void BattleControllerNew::MarkPlacedTroop(engine::GameObject* handle) {
    if (!handle) return;
    const glm::vec3 p = NormalizeDoubleGridSetPos(handle->transform().position());
    std::int32_t x = 0;
    std::int32_t z = 0;
    // The small offset moves the point off a cell border before the lookup, so rounding noise is
    // less likely to give the neighbouring cell.
    LocationIndexOf(p + glm::vec3(0.01f, 0.f, 0.01f), x, z);
    engine::GameObject* existing = nullptr;
    // One mark per cell: a second troop whose snapped position falls in the same cell adds
    // nothing.
    if (BattleUnitsCanBeConbineSign.TryGetByTKey(x, z, existing)) return;
    engine::GameObject* mark = CloneAssign("ConbineSign");
    if (!mark) return;
    mark->transform().SetPosition(p + glm::vec3(0.f, 0.1f, 0.f));
    BattleUnitsCanBeConbineSign.TryAdd(x, z, mark);
}

void BattleControllerNew::ClearCachedCanBeCombinedViewSign() {
    for (engine::GameObject* mark : CanechedUnitsCanBeConbineSign) GameObjectExtension::Destroy(mark, 0.f);
    CanechedUnitsCanBeConbineSign.clear();
    BattleUnitsCanBeConbineSign.ForeachValue(
        [](const std::int32_t&, const std::int32_t&, engine::GameObject*& mark) { GameObjectExtension::Destroy(mark, 0.f); });
    BattleUnitsCanBeConbineSign.Clear();
}

// Drops the bench without writing it, so changes that should last must be saved before this call.
// The summon offer is left alone.
void BattleControllerNew::ClearCachedDataAndView() {
    deployCachedDataDic_.reset();
    if (deployCachedUnitsDic_) {
        for (auto& [place, shown] : *deployCachedUnitsDic_)
            if (shown) shown->Clear();
        deployCachedUnitsDic_.reset();
    }
    NewData = nullptr;
}

// Looks at stages and holders alike, but a bench with only components answers false, and so does
// one that is not loaded, whatever its save text holds.
bool BattleControllerNew::HasUnitsCached() const {
    if (!deployCachedDataDic_) return false;
    for (const auto& [place, entry] : *deployCachedDataDic_)
        if (entry && entry->Key >= 1) return true;
    return false;
}

// ---- Pending battle stars ----

std::int32_t BattleControllerNew::BattleTag() {
    IBattleModel* battle = Model::Battle();
    return battle ? static_cast<std::int32_t>(battle->BattleType()) : static_cast<std::int32_t>(BattleType::NormalBattle);
}

// The recorded stars plus the change not yet booked, so a price is checked against what the player
// will have after confirming.
std::int32_t BattleControllerNew::CheckTempBattleStar() const {
    return RecordCentre::CheckRecord(RecordType::BattleStar, BattleTag()) + SellUnitStarChangeCached;
}

// With 10 recorded and -3 pending, 7 stars are left: a price of 7 passes and 8 does not.
bool BattleControllerNew::InFinishTempBattleStar(std::int32_t star) const { return CheckTempBattleStar() - star >= 0; }

void BattleControllerNew::ChangeTempBattleStar(std::int32_t changeValue) { SellUnitStarChangeCached += changeValue; }

// Books the pending change with RecordCentre before zeroing it, so it is not a way to discard the
// change. A zero change is not booked.
void BattleControllerNew::ClearTempBattleStar() {
    if (SellUnitStarChangeCached != 0) RecordCentre::GetRecord(RecordType::BattleStar, SellUnitStarChangeCached, BattleTag(), 0.5f);
    SellUnitStarChangeCached = 0;
}

void BattleControllerNew::ConfirmModify() {
    // The bench, the troop record and the battle stars reach the store together.
    DataBase::SavePoint point("bench change", [](bool written) {
        if (!written) engine::log::Warning("BattleControllerNew: a bench change was not written; it is written with the next save");
    });
    // The order matters: pending stars are booked before RecordCentre::Save, and the bench texts
    // and troop data are filled in before the save object is saved. Saving earlier would store the
    // old state.
    ClearTempBattleStar();
    SaveCachedData();
    if (IBattleManager* manager = Manager()) {
        manager->CodeTroopsDeployPermissionAndSave();
        manager->CodeAndSaveTroopsPositions();
    }
    Model::SaveObject().Save();
    RecordCentre::Save();
}

// ---- Call-unit offer ----

void BattleControllerNew::RefreshCallUnitCached() {
    std::vector<std::int32_t> pool;
    for (const LevelStruct* level : Singleton<LevelSystem>::Dock().GetLevelUpList(LevelStruct::UnitLevel)) {
        if (!level || !level->isUnlockUsed()) continue;
        const UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(level->UnitId);
        if (vo.ID != level->UnitId || !vo.isWarriorUnitVO() || vo.isHeroCreatureUnitVO()) continue;
        pool.push_back(level->UnitId);
    }
    // Set before the empty-pool return, so that case leaves an empty list rather than null, and
    // the next ReloadCachedData tries to draw again.
    deployCallUnitsCached_ = std::make_unique<CallUnitList>();
    if (pool.empty()) {
        // Nothing unlocked to summon: no offer rather than a draw from nothing.
        engine::log::Info("No unlocked warrior to offer for summoning");
        return;
    }
    const SaveObject& save = Model::SaveObject();
    const bool firstSummon = save.MaxMap <= 1 && save.MaxMission <= 2 &&
                             DataBase::GetInt(GuideKey::FirstSummon, 0) < 2;
    while (deployCallUnitsCached_->size() < 3) {
        // The upper bound has to be exclusive, as the number is used as an index. Slots are drawn
        // independently, so the same unit can be offered more than once.
        std::int32_t id = pool[static_cast<std::size_t>(RandomHelper::RandomNumber(0, static_cast<int>(pool.size())))];
        if (firstSummon) id = kFirstSummonUnit;
        // The summon guide frames the first slot and lets presses through only there:
        // while it runs every slot is a paid call, which any player can make.
        const bool video = RandomHelper::RandomNumber(0, 1000) < 17 && !firstSummon;
        // A cost of -1 marks a video offer instead of a price. At 17 numbers out of 1000 that is
        // about 1.7% per slot.
        const std::int32_t cost = video ? -1 : Define::Setting::DefaultCallTroopCost;
        deployCallUnitsCached_->push_back(std::make_shared<Pair<std::int32_t, std::int32_t>>(id, cost));
    }
}

// With the offer gone, SaveCachedData leaves its saved text untouched.
void BattleControllerNew::ReleaseCallUnitCached() { deployCallUnitsCached_.reset(); }

// ---- Save texts and the double grid ----

std::int32_t BattleControllerNew::TranslateSaveToLevel(const std::optional<std::string>& unitSave) {
    // Reads the number before the first comma of the part ahead of '^': "3,1^abc7,9" gives 3.
    // Missing, empty or unreadable text counts as level 0, the same as a newly pushed "0".
    if (!unitSave || unitSave->empty()) return 0;
    std::string_view text(*unitSave);
    text = text.substr(0, text.find('^'));
    if (text.empty()) return 0;
    std::int32_t level = 0;
    if (!SaveText::ReadInt(text.substr(0, text.find(',')), level)) return 0;
    return level;
}

std::optional<std::vector<std::int32_t>> BattleControllerNew::GetPlugedComponents(
    const std::optional<std::string>& unitSave) {
    if (!unitSave) return std::nullopt;
    const std::size_t caret = unitSave->find('^');
    if (caret == std::string::npos) return std::nullopt;
    std::vector<std::int32_t> ids;
    // The list starts four characters from the caret, so "1^abc7,12" gives 7 and 12. A shorter
    // tail gives an empty list, whereas a text without a caret gives nullopt.
    if (caret + 4 > unitSave->size()) return ids;
    for (std::string_view piece : SaveText::Split(std::string_view(*unitSave).substr(caret + 4), ',')) {
        std::int32_t id = 0;
        if (SaveText::ReadInt(piece, id)) ids.push_back(id);
        else if (!piece.empty()) SaveText::LogSkipped("a unit's plug components", piece);
    }
    return ids;
}

// Snaps to the cell centre plus whole steps of 1 in x and 1.5 in z, with the height taken from the
// cell. Offsets of 0.7 in x and 0.9 in z give one step each, so the result is centre + (1, 0,
// 1.5). Under the default rounding mode exact halves go to the even step: 0.5 becomes 0.
glm::vec3 BattleControllerNew::NormalizeDoubleGridSetPos(const glm::vec3& position) const {
    std::int32_t x = 0;
    std::int32_t z = 0;
    LocationIndexOf(position, x, z);
    const glm::vec3 c = LocationPositionOf(x, z);
    const float dx = std::nearbyint(position.x - c.x);
    const float dz = std::nearbyint((position.z - c.z) / 1.5f);
    return {c.x + dx, c.y, c.z + 1.5f * dz};
}

// ---- Tap handles ----

void BattleControllerNew::CreateSetEnemyUnits(const glm::vec3& position, IUnit* unit) {
    engine::GameObject* handle = CloneAssign("SelectEnemyHandle");
    if (!handle) return;
    handle->transform().SetPosition(position);
    // The cast gives null when the unit is null or not an AUnit; the handle is stored even then,
    // so readers must check the unit.
    SetedEnemyUnits.insert_or_assign(handle, EnemyHandle{position, dynamic_cast<AUnit*>(unit)});
}

// Destroys the handles before clearing the maps, which hold the pointers needed to reach them. The
// units behind the handles are not destroyed here.
void BattleControllerNew::ReleaseSetUnitCache() {
    for (auto& [handle, troop] : SetedTroopsHistory) GameObjectExtension::Destroy(handle, 0.f);
    SetedTroopsHistory.clear();
    for (auto& [handle, enemy] : SetedEnemyUnits) GameObjectExtension::Destroy(handle, 0.f);
    SetedEnemyUnits.clear();
}

} // namespace KV
