#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "contracts/IBattleManager.h"
#include "engine/routine/Coroutine.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
class GridGraph;
class Routine;
class Transform;
} // namespace engine

namespace KV {

class IUnit;

// Classifies the nodes of the battlefield's path graph by terrain (water, ice,
// obstacles, their borders and overlaps, and two rings along the sides and the far
// edge) and writes the class as each node's tag, where creature paths and the monster
// target search read it.
//
// The classes come from the border outlines that pieces and units carry as children
// "SingleWidthBorder" (inner) and "DoubleWidthBorder" (outer); the children of a border
// object are its corner points. Six passes apply weight objects (copies of the scene's
// graph-update object "MapWeightModifier") over the outlines and collect, in the node
// penalties, the classes each node carried; a final walk turns the collected classes
// into the node tags and resets the penalties.
//
// The modifier starts off. While off, registrations are ignored and a rebuild is a
// plain graph rescan on the next timer tick followed by the caller's callback.
// Main thread only.
class MapWeightModifier {
public:
    enum class MapWeightTag : std::uint32_t {
        Base = 0,
        WaterBorder = 1,
        Water = 2,
        IceBorder = 4,
        Ice = 8,
        ObsBorder = 16,
        Obs = 32,
        IceWaterBorder = 64,
        IceWater = 128,
        ObsIceBorder = 256,
        ObsIce = 512,
        ObsWaterBorder = 1024,
        ObsWater = 2048,
        MapBorder = 4096,
    };
    using Action = std::function<void()>;
    using EvaPairPtr = IBattleManager::EvaPairPtr;
    using Outline = std::vector<engine::Ref<engine::Transform>>;
    // A pass: its apply action and its node walk.
    using ScanPass = std::shared_ptr<std::pair<Action, Action>>;

    static constexpr const char* BaseObjectName = "MapWeightModifier";
    static constexpr const char* InnerBorderName = "SingleWidthBorder";
    static constexpr const char* OuterBorderName = "DoubleWidthBorder";
    // Ring tags written by the final walk.
    static constexpr std::uint32_t OuterRingTag = 14;
    static constexpr std::uint32_t InnerRingTag = 15;

    static bool Active();
    static void Start();
    static void Stop();
    static void Clear();

    static void MapWeightReBuild(Action callback);
    static void ReScanAllWeight(Action action);
    static void StartScan(Action callback);
    static bool IsInScanning();
    static engine::GameObject* GraphUpdateSceneGO();
    static std::deque<ScanPass>& ScanProcessActions();

    static void RegisterMapWeightEva(const EvaPairPtr& key, engine::GameObject* piece);
    static void RemoveMapWeightEva(const EvaPairPtr& key);
    static void RegisterMapWeightEvaPlus(IUnit* unit);
    static void RemoveMapWeightEvaPlusUnit(IUnit* unit);
    static void RegisterMapWeightUnit(IUnit* unit);
    static void RemoveUnitMapWeight(IUnit* unit);
    static void ResetMapWeight();

    // The final class of a node from the tag the passes left and the collected flags.
    static std::uint32_t FinalTag(int x, int z, int width, int depth, std::uint32_t tag, std::uint32_t flags);
    // Registrations held (tests and debug).
    static bool HasUnitOutlines(const IUnit* unit, bool outer);
    static bool HasEvaOutlines(std::int32_t appearance, const EvaPairPtr& key, bool outer);

private:
    static IBattleManager* Battle();
    static void RequestRescan();
    static Outline OutlineOf(const engine::Transform* owner, const char* borderName);
    static std::int32_t AppearanceOf(const EvaPairPtr& key);
    static void StopRunningScan(bool clearInScanning);
    static void BuildPasses();
    static engine::GameObject* EvaWeightObj(int key);
    static engine::GameObject* UnitWeightObj(IUnit* unit);
    static void ApplyOutline(engine::GameObject* weightObj, const Outline& outline, std::uint32_t tag,
                             bool zeroPenalty);
    static void NodeWalk(std::uint32_t tag, std::uint32_t flag, bool setPenalty, bool finalMarking);
    static engine::Routine PassRoutine(Action callback, std::uint64_t generation);
};

} // namespace KV
