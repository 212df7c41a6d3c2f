/*
 * Keeps the border outlines that the path weight scan draws from and switches the modifier on and
 * off. Registering finds the border children of a piece or unit, stores their corner transforms in
 * MapWeightState and asks the battle manager for a rescan; removing drops them. A plus unit takes
 * the place of the terrain piece under its key, and the piece comes back when that unit is
 * removed. Start has to run first, because registrations and removals return at once while the
 * modifier is off.
 */
#include "battle/map/MapWeightModifier.h"

#include "contracts/IBattleModel.h"
#include "contracts/IEvaPlusUnit.h"
#include "contracts/IMapWeightUnit.h"
#include "contracts/IUnit.h"
#include "battle/map/MapData.h"
#include "battle/map/MapWeightState.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/qo_Timer.h"
#include "data/model/Model.h"
#include "engine/path/GraphUpdateComponent.h"
#include "engine/path/PathService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {

MapWeightState& MapWeightState::Get() {
    static MapWeightState state;
    return state;
}

IBattleManager* MapWeightModifier::Battle() {
    IBattleModel* model = Model::Battle();
    return model ? model->Manager() : nullptr;
}

bool MapWeightModifier::Active() { return MapWeightState::Get().Active; }

void MapWeightModifier::Start() {
    // Set before Clear, which does nothing while inactive. Calling Start again while active
    // therefore drops every registration.
    MapWeightState::Get().Active = true;
    Clear();
}

void MapWeightModifier::Stop() {
    if (!Active()) return;
    // Has to run while still active, or Clear would return without dropping anything.
    Clear();
    MapWeightState::Get().Active = false;
}

void MapWeightModifier::Clear() {
    auto& s = MapWeightState::Get();
    if (!s.Active) return;
    // The scan is cancelled before the outlines and weight objects its passes use are dropped. The
    // passes themselves stay in the state, so the next scan reuses them.
    StopRunningScan(true);
    s.UnitWeightObjs.clear();
    s.EvaWeightObjs.clear();
    s.graphUpdateSceneGO.reset();
    // A rebuild still waiting for its timer tick loses its callback here.
    s.MapWeightReBuildCallback = nullptr;
    for (auto& [unit, outline] : s.innerUnitBorders) outline.clear();
    for (auto& [unit, outline] : s.outerUnitBorders) outline.clear();
    s.innerUnitBorders.clear();
    s.outerUnitBorders.clear();
    s.innerEvaBorders.clear();
    s.outerEvaBorders.clear();
    s.innerEvaUnitPlusBorders.clear();
    s.outerEvaUnitPlusBorders.clear();
}

void MapWeightModifier::RequestRescan() {
    IBattleManager* battle = Battle();
    // Outside Playing the change is only stored and takes effect with the next scan.
    if (battle && battle->State() == BattleManagerMode::Playing) battle->ReScanMapSetMapAndRePath({});
}

MapWeightModifier::Outline MapWeightModifier::OutlineOf(const engine::Transform* owner, const char* borderName) {
    Outline outline;
    if (!owner) return outline;
    const engine::Transform* border = owner->Find(borderName);
    if (!border) return outline;
    // Transforms are kept, not positions: ApplyOutline reads the positions during the scan, so a
    // unit that has moved is drawn where it stands then. Child order becomes corner order.
    for (int i = 0; i < border->childCount(); ++i) outline.emplace_back(border->GetChild(i));
    return outline;
}

namespace {
const engine::Transform* BorderOwner(const engine::GameObject* go) { return go ? &go->transform() : nullptr; }
const engine::Transform* BorderOwner(const IUnit* unit) {
    // A null unit or one that is no IMapWeightUnit ends up with a null owner, which HasBorder
    // answers with false, so nothing is stored for it.
    const auto* weightUnit = dynamic_cast<const IMapWeightUnit*>(unit);
    return weightUnit ? weightUnit->WeightTF() : nullptr;
}
bool HasBorder(const engine::Transform* owner, const char* name) { return owner && owner->Find(name); }
} // namespace

std::int32_t MapWeightModifier::AppearanceOf(const EvaPairPtr& key) {
    const auto& appearances = Singleton<MapData>::Dock().Tiles().MassifAppearancesMap;
    const auto it = appearances.find(key->Value);
    // The passes draw only appearances 2 and 3, so a piece filed under 0 is held but marks no
    // nodes. Registering and removing both file by this number, so key->Value must not change in
    // between.
    return it == appearances.end() ? 0 : it->second;
}

void MapWeightModifier::RegisterMapWeightEva(const EvaPairPtr& key, engine::GameObject* piece) {
    auto& s = MapWeightState::Get();
    if (!s.Active || !key) return;
    const std::int32_t appearance = AppearanceOf(key);
    const engine::Transform* owner = BorderOwner(piece);
    // A null piece or one without borders stores nothing, yet the rescan below is still requested.
    // Registering a key again replaces its outlines.
    if (HasBorder(owner, InnerBorderName)) s.innerEvaBorders[appearance][key] = OutlineOf(owner, InnerBorderName);
    if (HasBorder(owner, OuterBorderName)) s.outerEvaBorders[appearance][key] = OutlineOf(owner, OuterBorderName);
    RequestRescan();
}

void MapWeightModifier::RemoveMapWeightEva(const EvaPairPtr& key) {
    auto& s = MapWeightState::Get();
    if (!s.Active || !key) return;
    const std::int32_t appearance = AppearanceOf(key);
    for (auto* borders : {&s.innerEvaBorders, &s.outerEvaBorders}) {
        const auto it = borders->find(appearance);
        if (it != borders->end()) it->second.erase(key);
    }
    RequestRescan();
}

void MapWeightModifier::RegisterMapWeightEvaPlus(IUnit* unit) {
    auto& s = MapWeightState::Get();
    if (!s.Active || !unit) return;
    const auto* plus = dynamic_cast<const IEvaPlusUnit*>(unit);
    if (!plus || !plus->isMapWeightUnit()) return;
    IBattleManager* battle = Battle();
    if (!battle) return;
    EvaPairPtr key;
    // The key is found through the unit, so the unit must already be in EvaPlugUnits when it is
    // registered.
    if (!battle->EvaPlugUnits().TryGetKeyByValue(unit, key) || !key) return;
    const engine::Transform* owner = BorderOwner(unit);
    if (HasBorder(owner, InnerBorderName))
        s.innerEvaUnitPlusBorders[key] = {unit, OutlineOf(owner, InnerBorderName)};
    if (HasBorder(owner, OuterBorderName))
        s.outerEvaUnitPlusBorders[key] = {unit, OutlineOf(owner, OuterBorderName)};
    // Hands the place over from the terrain piece to the plus unit, and also makes the rescan
    // request for this method.
    RemoveMapWeightEva(key);
}

void MapWeightModifier::RemoveMapWeightEvaPlusUnit(IUnit* unit) {
    auto& s = MapWeightState::Get();
    if (!s.Active || !unit) return;
    IBattleManager* battle = Battle();
    if (!battle || battle->State() != BattleManagerMode::Playing) return;
    const auto* plus = dynamic_cast<const IEvaPlusUnit*>(unit);
    if (!plus || !plus->isMapWeightUnit()) return;
    EvaPairPtr key;
    // Needs the unit still listed in EvaPlugUnits; once it has left, its key cannot be found and
    // its outlines stay.
    if (!battle->EvaPlugUnits().TryGetKeyByValue(unit, key) || !key) return;
    s.innerEvaUnitPlusBorders.erase(key);
    s.outerEvaUnitPlusBorders.erase(key);
    std::shared_ptr<Pair<std::int32_t, engine::GameObject*>> tile;
    engine::GameObject* piece = nullptr;
    if (battle->Massifs().TryGetByTKey(key->Key.x, key->Key.y, tile) && tile) piece = tile->Value;
    // Puts the terrain piece's outlines back and requests the rescan. The piece is null when the
    // cell has no entry in Massifs, and then only the rescan happens.
    RegisterMapWeightEva(key, piece);
}

void MapWeightModifier::RegisterMapWeightUnit(IUnit* unit) {
    auto& s = MapWeightState::Get();
    if (!s.Active || !unit) return;
    // A unit already registered returns here without another rescan request, so a rebuild can pass
    // over all active units repeatedly.
    if (s.innerUnitBorders.count(unit)) return;
    const engine::Transform* owner = BorderOwner(unit);
    if (HasBorder(owner, InnerBorderName)) s.innerUnitBorders[unit] = OutlineOf(owner, InnerBorderName);
    if (s.outerUnitBorders.count(unit)) return;
    if (HasBorder(owner, OuterBorderName)) s.outerUnitBorders[unit] = OutlineOf(owner, OuterBorderName);
    RequestRescan();
}

void MapWeightModifier::RemoveUnitMapWeight(IUnit* unit) {
    auto& s = MapWeightState::Get();
    if (!s.Active || !unit) return;
    if (s.outerUnitBorders.count(unit)) {
        s.outerUnitBorders.erase(unit);
        s.innerUnitBorders.erase(unit);
    }
    // Drops the unit's weight object too; UnitWeightObj makes a new one if the unit is registered
    // again.
    s.UnitWeightObjs.erase(unit);
    RequestRescan();
}

void MapWeightModifier::MapWeightReBuild(Action callback) {
    auto& s = MapWeightState::Get();
    if (!s.Active) {
        // With the modifier off no classes are written; the callback still runs a tick later, even
        // without a path service.
        qo_Timer::NextFrameExecute([callback = std::move(callback)] {
            if (auto* service = engine::PathService::Active()) service->Scan();
            if (callback) callback();
        });
        return;
    }
    if (IBattleManager* battle = Battle()) {
        const auto& plusList = battle->EvaPlusList();
        if (const auto* pieces = battle->EvaList()) {
            for (const EvaPairPtr& key : *pieces) {
                // Pieces carrying a plus unit are left out, since the plus loop below registers
                // that unit in their place.
                if (!key || plusList.count(key)) continue;
                std::shared_ptr<Pair<std::int32_t, engine::GameObject*>> tile;
                engine::GameObject* piece = nullptr;
                if (battle->Massifs().TryGetByTKey(key->Key.x, key->Key.y, tile) && tile) piece = tile->Value;
                RegisterMapWeightEva(key, piece);
            }
        }
        for (const auto& [key, value] : plusList) {
            IUnit* plus = battle->EvaPlugUnits().GetValueByKey(key);
            if (plus) RegisterMapWeightEvaPlus(plus);
        }
        // A copy: a rescan request may let the manager change its registry.
        const IBattleManager::UnitMap units = battle->ActiveUnits();
        for (const auto& [id, unit] : units) RegisterMapWeightUnit(unit);
    }
    // Kept in the state instead of the timer's closure so that Clear can still drop it before the
    // tick.
    s.MapWeightReBuildCallback = std::move(callback);
    qo_Timer::NextFrameExecute([] {
        auto& state = MapWeightState::Get();
        StartScan(state.MapWeightReBuildCallback);
        state.MapWeightReBuildCallback = nullptr;
    });
}

void MapWeightModifier::ReScanAllWeight(Action action) {
    if (!Active()) {
        // While off, the action runs inside this call, unlike in MapWeightReBuild, which waits a
        // tick. While on, it runs after the last pass, and not at all if another scan replaces
        // this one first.
        if (action) action();
        return;
    }
    StartScan(std::move(action));
}

void MapWeightModifier::ResetMapWeight() {
    if (!Active()) return;
    // Applies the scene's own graph-update object, not the copies used by the passes.
    if (engine::GameObject* base = GraphUpdateSceneGO())
        if (auto* update = base->GetComponent<engine::GraphUpdateComponent>()) update->Apply();
}

bool MapWeightModifier::HasUnitOutlines(const IUnit* unit, bool outer) {
    const auto& s = MapWeightState::Get();
    const auto& borders = outer ? s.outerUnitBorders : s.innerUnitBorders;
    // The cast only matches the map's key type; the unit is used for comparison and not changed.
    return borders.count(const_cast<IUnit*>(unit)) > 0;
}

bool MapWeightModifier::HasEvaOutlines(std::int32_t appearance, const EvaPairPtr& key, bool outer) {
    const auto& s = MapWeightState::Get();
    const auto& borders = outer ? s.outerEvaBorders : s.innerEvaBorders;
    const auto it = borders.find(appearance);
    return it != borders.end() && it->second.count(key) > 0;
}

} // namespace KV
