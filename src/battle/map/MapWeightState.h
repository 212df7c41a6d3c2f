#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "battle/map/MapWeightModifier.h"
#include "engine/routine/Coroutine.h"
#include "engine/scene/Ref.h"

namespace KV {

// The path weight modifier's state: one for the process.
struct MapWeightState {
    using Outline = MapWeightModifier::Outline;
    using EvaPairPtr = MapWeightModifier::EvaPairPtr;
    using EvaBorders = std::map<std::int32_t, std::map<EvaPairPtr, Outline>>;
    using PlusBorders = std::map<EvaPairPtr, std::pair<IUnit*, Outline>>;

    static MapWeightState& Get();

    bool Active = false;
    engine::Ref<engine::GameObject> graphUpdateSceneGO;
    std::map<IUnit*, engine::Ref<engine::GameObject>> UnitWeightObjs;
    std::map<int, engine::Ref<engine::GameObject>> EvaWeightObjs;
    std::map<IUnit*, Outline> innerUnitBorders, outerUnitBorders;
    EvaBorders innerEvaBorders, outerEvaBorders;
    PlusBorders innerEvaUnitPlusBorders, outerEvaUnitPlusBorders;
    MapWeightModifier::Action MapWeightReBuildCallback;
    std::deque<MapWeightModifier::ScanPass> scanProcessActions, ScanProcessActions2;
    bool passesBuilt = false;
    bool isScanning = false;
    bool InScanning = false;
    engine::Coroutine CurProcess;
    // Raised by every scan start and stop: a node walk queued by an earlier scan that
    // runs late finds another number and leaves the graph alone.
    std::uint64_t generation = 0;
};

} // namespace KV
