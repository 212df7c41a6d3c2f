/*
 * Runs the scan that turns stored outlines into node tags. StartScan cancels a running scan,
 * rescans the graph and starts PassRoutine, which takes the passes from a queue in order. A pass
 * tags the nodes inside its outlines, then queues a NodeWalk that adds the pass's flag to the
 * penalty of nodes with that tag; the routine waits for the walk through isScanning. Tags are
 * overwritten from pass to pass while penalties accumulate, so the last walk can tell which
 * terrains overlap on a node.
 */
#include <utility>

#include "contracts/IEvaPlusUnit.h"
#include "contracts/IUnit.h"
#include "battle/map/MapWeightModifier.h"
#include "battle/map/MapWeightState.h"
#include "core/hub/YielderSystem.h"
#include "core/media/GameObjectExtension.h"
#include "engine/core/Log.h"
#include "engine/path/GraphUpdateComponent.h"
#include "engine/path/PathService.h"
#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {
using Tag = MapWeightModifier::MapWeightTag;
// These are single bits gathered in the node penalty, distinct from the small tag numbers written
// to the nodes.
constexpr std::uint32_t Flag(Tag t) { return static_cast<std::uint32_t>(t); }

engine::GridGraph* PathGraph() {
    engine::PathService* service = engine::PathService::Active();
    return service ? service->graph(0) : nullptr;
}

bool IsPlusOfType(const IUnit* unit, EvaPlusType type) {
    const auto* plus = dynamic_cast<const IEvaPlusUnit*>(unit);
    return plus && plus->EvaPlusType() == type;
}
} // namespace

bool MapWeightModifier::IsInScanning() { return MapWeightState::Get().InScanning; }

engine::GameObject* MapWeightModifier::GraphUpdateSceneGO() {
    auto& s = MapWeightState::Get();
    // Looked up again whenever the reference is empty, as after Clear.
    if (!s.graphUpdateSceneGO) s.graphUpdateSceneGO = engine::GameObject::Find(BaseObjectName);
    return s.graphUpdateSceneGO.get();
}

engine::GameObject* MapWeightModifier::EvaWeightObj(int key) {
    auto& s = MapWeightState::Get();
    // One copy per key is made on first use and kept until Clear. Several outlines share it, so
    // ApplyOutline refills its points each time.
    auto& obj = s.EvaWeightObjs[key];
    if (!obj) obj = GameObjectExtension::Clone(GraphUpdateSceneGO(), true);
    return obj.get();
}

engine::GameObject* MapWeightModifier::UnitWeightObj(IUnit* unit) {
    auto& s = MapWeightState::Get();
    auto& obj = s.UnitWeightObjs[unit];
    if (!obj) obj = GameObjectExtension::Clone(GraphUpdateSceneGO(), true);
    return obj.get();
}

void MapWeightModifier::ApplyOutline(engine::GameObject* weightObj, const Outline& outline, std::uint32_t tag,
                                     bool zeroPenalty) {
    if (!weightObj) return;
    auto* update = weightObj->GetComponent<engine::GraphUpdateComponent>();
    if (!update) return;
    update->points.clear();
    for (const auto& point : outline)
        if (const engine::Transform* t = point.get()) update->points.push_back(t->position());
    update->modifyTag = true;
    update->setTag = tag;
    // The 0 stays on this copy for later outlines too; other copies keep the scene object's value.
    if (zeroPenalty) update->addPenalty = 0;
    update->Apply();
}

std::uint32_t MapWeightModifier::FinalTag(int x, int z, int width, int depth, std::uint32_t t, std::uint32_t p) {
    // The rings cover both sides and the far edge, not z == 0. With width 10, x 0 and 9 always
    // give 14, while x 1 and 8 give 15 only on untagged nodes, so terrain there keeps its class.
    if (x == 0 || x == width - 1 || z == depth - 1) return OuterRingTag;
    if ((x == 1 || x == width - 2 || z == depth - 2) && t == 0) return InnerRingTag;
    const bool obs = p & Flag(Tag::Obs), obsBorder = p & Flag(Tag::ObsBorder), ice = p & Flag(Tag::Ice),
               water = p & Flag(Tag::Water), waterBorder = p & Flag(Tag::WaterBorder),
               iceBorder = p & Flag(Tag::IceBorder);
    // The order decides mixed cases: obstacle over ice wins over obstacle over water. A node in
    // water (1 + 2) under an obstacle's outer outline (16) holds 19 and gets 11; inside the inner
    // outline as well (32) it holds 51 and gets 12. Water with ice on it holds 1 + 2 + 4 + 8 = 15
    // and gets 8. Plain water holds 3, matches nothing and keeps tag 2.
    if (obs && ice) return 10;
    if (obs && water) return 12;
    if (obsBorder && !obs && ice) return 9;
    if (obsBorder && !obs && water) return 11;
    if (!obs && !obsBorder && ice && water) return 8;
    if (!obs && !obsBorder && ice && waterBorder) return 13;
    if (!obs && !obsBorder && !ice && water && iceBorder) return 7;
    return t;
}

void MapWeightModifier::NodeWalk(std::uint32_t tag, std::uint32_t flag, bool setPenalty, bool finalMarking) {
    auto& s = MapWeightState::Get();
    engine::PathService* service = engine::PathService::Active();
    if (!service || !PathGraph()) {
        // No walk will be queued to clear this flag, and PassRoutine would otherwise wait forever.
        s.isScanning = false;
        return;
    }
    const std::uint64_t generation = s.generation;
    service->AddWorkItem([tag, flag, setPenalty, finalMarking, generation] {
        auto& state = MapWeightState::Get();
        // A stale walk must not touch isScanning either, since the flag now belongs to the newer
        // scan.
        if (state.generation != generation) return;
        engine::GridGraph* graph = PathGraph();
        if (graph) {
            const int width = graph->width(), depth = graph->depth();
            for (int z = 0; z < depth; ++z)
                for (int x = 0; x < width; ++x) {
                    engine::GridNode& node = graph->node(x, z);
                    // Adding works like setting a bit because a walk meets each node once and each
                    // pass has its own flag. The first pass assigns instead, overwriting any
                    // earlier penalty on its nodes.
                    if (node.tag == tag) node.penalty = setPenalty ? flag : node.penalty + flag;
                    if (finalMarking) {
                        // Runs for every node, matching or not, and after the addition above so
                        // that the last flag counts. The penalty is then zeroed so the flags do
                        // not remain as path cost.
                        node.tag = FinalTag(x, z, width, depth, node.tag, node.penalty);
                        node.penalty = 0;
                    }
                }
        }
        // Outside the graph check, so a graph that has gone in the meantime does not stall the
        // routine.
        state.isScanning = false;
        if (graph) graph->RecalculateAllConnections();
    });
}

void MapWeightModifier::BuildPasses() {
    auto& s = MapWeightState::Get();
    if (s.passesBuilt) return;
    s.passesBuilt = true;
    auto pass = [&](Action apply, Action walk) {
        s.scanProcessActions.push_back(std::make_shared<std::pair<Action, Action>>(std::move(apply), std::move(walk)));
    };
    // Terrain outlines of one appearance, except pieces an eva-plus unit took over.
    auto evaOutlines = [](bool outer, std::int32_t appearance, int objKey, std::uint32_t tag, bool zeroPenalty) {
        auto& st = MapWeightState::Get();
        const auto& borders = outer ? st.outerEvaBorders : st.innerEvaBorders;
        const auto& plus = outer ? st.outerEvaUnitPlusBorders : st.innerEvaUnitPlusBorders;
        const auto it = borders.find(appearance);
        if (it == borders.end()) return;
        for (const auto& [key, outline] : it->second) {
            // The plus unit's outline is drawn by plusOutlines instead.
            if (plus.count(key)) continue;
            ApplyOutline(EvaWeightObj(objKey), outline, tag, zeroPenalty);
        }
    };
    auto plusOutlines = [](bool outer, EvaPlusType type, std::uint32_t tag) {
        const auto& st = MapWeightState::Get();
        for (const auto& [key, entry] : outer ? st.outerEvaUnitPlusBorders : st.innerEvaUnitPlusBorders)
            if (IsPlusOfType(entry.first, type)) ApplyOutline(EvaWeightObj(3), entry.second, tag, false);
    };
    auto unitOutlines = [](bool outer, std::uint32_t tag) {
        const auto& st = MapWeightState::Get();
        for (const auto& [unit, outline] : outer ? st.outerUnitBorders : st.innerUnitBorders)
            ApplyOutline(UnitWeightObj(unit), outline, tag, false);
    };
    // Pass n uses tag n and flag 1 << (n - 1). For each terrain the outer outline goes first, so
    // the inner one overwrites the tag inside it. The helper lambdas capture nothing and are
    // copied into the actions, which therefore outlive this call.
    pass([=] { evaOutlines(true, 2, 2, 1, false); }, [] { NodeWalk(1, 1, true, false); });
    pass([=] { evaOutlines(false, 2, 2, 2, true); }, [] { NodeWalk(2, 2, false, false); });
    pass([=] { plusOutlines(true, EvaPlusType::Ice, 3); }, [] { NodeWalk(3, 4, false, false); });
    pass([=] { plusOutlines(false, EvaPlusType::Ice, 4); }, [] { NodeWalk(4, 8, false, false); });
    // Three sources share one tag and one walk, so a node under several obstacle outlines still
    // gets 16 only once.
    pass(
        [=] {
            plusOutlines(true, EvaPlusType::Stone, 5);
            unitOutlines(true, 5);
            evaOutlines(true, 3, 3, 5, false);
        },
        [] { NodeWalk(5, 16, false, false); });
    pass(
        [=] {
            plusOutlines(false, EvaPlusType::Stone, 6);
            unitOutlines(false, 6);
            evaOutlines(false, 3, 3, 6, false);
        },
        [] { NodeWalk(6, 32, false, true); });
}

std::deque<MapWeightModifier::ScanPass>& MapWeightModifier::ScanProcessActions() {
    BuildPasses();
    // During a scan this holds only the passes not yet started.
    return MapWeightState::Get().scanProcessActions;
}

void MapWeightModifier::StopRunningScan(bool clearInScanning) {
    auto& s = MapWeightState::Get();
    if (!s.InScanning || s.CurProcess.IsEmpty()) return;
    YielderSystem::Stop(s.CurProcess);
    // Restores the full order: stopped in pass 3, the second queue holds 1 to 3, 4 to 6 are
    // appended, and the swap makes 1 to 6 the queue again.
    while (!s.scanProcessActions.empty()) {
        s.ScanProcessActions2.push_back(std::move(s.scanProcessActions.front()));
        s.scanProcessActions.pop_front();
    }
    std::swap(s.scanProcessActions, s.ScanProcessActions2);
    s.CurProcess = {};
    // Makes walks already queued by the stopped scan return without touching the graph.
    ++s.generation;
    if (clearInScanning)
        s.InScanning = false;
    else
        s.isScanning = false;
}

engine::Routine MapWeightModifier::PassRoutine(Action callback, std::uint64_t generation) {
    auto& s = MapWeightState::Get();
    while (!s.scanProcessActions.empty()) {
        ScanPass pass = s.scanProcessActions.front();
        s.scanProcessActions.pop_front();
        // Set before the pass runs, because NodeWalk may clear it at once; set afterwards, the
        // wait below would not end.
        s.isScanning = true;
        if (pass->first) pass->first();
        if (pass->second) pass->second();
        // Stored before the wait, so a stop during it loses no pass.
        s.ScanProcessActions2.push_back(pass);
        while (s.isScanning) co_await engine::NextFrame{};
    }
    std::swap(s.scanProcessActions, s.ScanProcessActions2);
    if (generation != s.generation) co_return;
    // The state is closed before the callback, so a callback that starts a new scan does not try
    // to stop the routine it is running in.
    s.CurProcess = {};
    s.InScanning = false;
    if (callback) callback();
}

void MapWeightModifier::StartScan(Action callback) {
    auto& s = MapWeightState::Get();
    StopRunningScan(false);
    BuildPasses();
    s.InScanning = true;
    // Raised even when no scan was running, and before the flush, so older walks see a different
    // number.
    ++s.generation;
    if (engine::PathService* service = engine::PathService::Active()) {
        // Graph work still queued by a cancelled scan runs first and finds itself stale,
        // so the fresh scan starts from clean tags.
        service->FlushGraphUpdates();
        service->Scan();
    } else {
        engine::log::Warning("Path weights: no path service to scan");
    }
    // Started without a path service too: each NodeWalk then clears isScanning at once, so the
    // passes run through and the callback is still reached.
    s.CurProcess = YielderSystem::Start(PassRoutine(std::move(callback), s.generation));
}

} // namespace KV
