// Dragging a component from the deploy bench and dropping it: sold, moved to another
// stage, plugged into a bench troop or mounted on a placed troop.
#include "battle/core/controller/ComponentDrops.h"

#include <algorithm>
#include <string>

#include "battle/core/controller/ControllerHost.h"
#include "contracts/IControllerHud.h"
#include "contracts/Services.h"
#include "battle/core/controller/ControllerWorld.h"
#include "battle/core/controller/DeployBench.h"
#include "battle/core/controller/DropFeedback.h"
#include "battle/core/controller/TroopDrops.h"
#include "battle/core/controller/TroopPlacement.h"
#include "battle/units/base/AUnit.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "core/define/Define.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace KV {
namespace {

// The first three go together to the option box in AskToPlug; kNoFreeSlot is the tip for a troop
// that can take no more components.
constexpr std::int32_t kNoSlotQuestion = 940211;
constexpr std::int32_t kNoSlotKeep = 900098;
constexpr std::int32_t kNoSlotPlug = 900095;
constexpr std::int32_t kNoFreeSlot = 940212;


// Compares the slot type only; whether a slot is still free is tested apart from this. A mismatch
// does not forbid plugging, it leads to the question of AskToPlug.
bool Accepts(const UnitVO& unit, const ComponentVO& component) {
    return std::find(unit.ComponentSlot.begin(), unit.ComponentSlot.end(), component.Type) != unit.ComponentSlot.end();
}

// A unit without a plugged list counts as having none. With a maximum of 3, two plugged components
// leave room and three do not.
bool HasFreeSlot(AUnit& unit) {
    const auto& plugged = unit.PluggedPidUnitComponents();
    const std::size_t count = plugged ? plugged->size() : 0;
    return static_cast<std::int32_t>(count) < unit.CurAttr().MaxComponentNum();
}

} // namespace

ComponentDrops::ComponentDrops(const TroopDrag::Context& context, TroopDrops& drops)
    : host_(context.host), bench_(context.bench), placement_(context.placement), drag_(context.drag), drops_(drops) {}

// Takes the component off its stage for the length of the drag, so DropComponent has to put it
// somewhere or use it up. The entry is still read after the stage is emptied, so the caller's
// pointer must stay set through that call.
void ComponentDrops::StartDragComponent(engine::GameObject* stage, const Entry& entry) {
    bench_.SetEntry(stage, nullptr);
    drag_.isDragComponentFromCached = true;
    drag_.pickComponent = entry->Key;
    Services::Get<IControllerHud>().SetTroopButtonState(2);
    Services::Get<IControllerHud>().SetSellable(true, Define::Setting::DefaultCallCompSellPriceForEveryStar);
    // Bench keys of components are negative and record ids positive: key -12 looks up component
    // 12. Without a record the card falls back to "comp0".
    const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(-drag_.pickComponent);
    placement_.SetDragCard(Services::Get<IControllerHud>().ShowDragCard("comp" + std::to_string(vo ? vo->Icon : 0)));
}

// Moves only the card; the bench does not change again until the drop.
void ComponentDrops::DragComponent() {
    Services::Get<IControllerHud>().SetDragCardPos(host_.PointerWorldPosition());
}

// Settles the drop by the first case that fits: no record, the sell button, a bench place, a troop
// on the field, and otherwise back to the stage it came from. The origin is read from
// drag_.dragFromCachedStageGO, which must be set before the drop.
void ComponentDrops::DropComponent() {
    const std::int32_t key = drag_.pickComponent;
    const std::int32_t id = -key;
    engine::GameObject* from = drag_.dragFromCachedStageGO;
    const auto component = [key] { return std::make_shared<EntryPair>(key, "0"); };
    // Captures by reference, so it may run only within this call. The answers to the question run
    // later and copy what they need.
    const auto backToFrom = [&] { bench_.SetEntry(from, component()); };
    const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(id);
    IBattleBody* fight = host_.Fight();

    // Must come first, as the later cases read the record's quality and slot type.
    if (!vo) {
        engine::log::Warning("BattleControllerNew: component {} has no record; back to its stage", id);
        backToFrom();
    } else if (TroopDrops::PointerOnSellButton()) {
        // The component's quality stands in for the star level in the price.
        const std::int32_t value = TroopDrops::TroopSaleValue(vo->Quality);
        bench_.ChangeTempBattleStar(value);
        placement_.CancelSelectTroop();
        Services::Get<IControllerHud>().SetSellable(false, value);
        DropFeedback::SummonSound();
        bench_.ConfirmModify();
        drops_.RefreshCallPageIfShown();
    } else if (engine::GameObject* stage = drops_.CastStage(); bench_.IsBenchPlace(stage)) {
        // Holding the entry here keeps it alive while its stage is overwritten, which the swaps
        // below rely on. A drop on the origin finds it empty and simply puts the component back.
        const Entry there = bench_.EntryOf(stage);
        if (!there) {
            bench_.SetEntry(stage, component());
        } else if (there->Key <= 0) {
            // A key of 0 or less is no troop, so the two entries trade places.
            bench_.SetEntry(stage, component());
            bench_.SetEntry(from, there);
        } else {
            const UnitVO unitVO = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(there->Key);
            const auto plugged = DeployBench::GetPluggedComponents(there->Value);
            const std::int32_t count = plugged ? static_cast<std::int32_t>(plugged->size()) : 0;
            // A full troop takes nothing and trades places with the component instead: with
            // ComponentMax 3 and three plugged, the troop moves to the origin stage.
            if (count >= unitVO.ComponentMax) {
                DropFeedback::Tip(kNoFreeSlot);
                bench_.SetEntry(stage, component());
                bench_.SetEntry(from, there);
            } else if (Accepts(unitVO, *vo)) {
                PlugComponentToCachedTroop(stage, id, true);
            } else {
                // The component stays on its stage until the player answers.
                backToFrom();
                // The stages are read again when the player answers, because the bench may have
                // changed while the box was open.
                AskToPlug([this, stage, from, key, id] {
                    const Entry troop = bench_.EntryOf(stage);
                    const Entry waiting = bench_.EntryOf(from);
                    if (!troop || troop->Key < 1 || !waiting || waiting->Key != key) {
                        engine::log::Info("BattleControllerNew: component {} or its troop moved; not plugged", id);
                        return;
                    }
                    // The component leaves its stage before the plug, so the confirmed bench does
                    // not hold it twice.
                    bench_.SetEntry(from, nullptr);
                    PlugComponentToCachedTroop(stage, id, false);
                });
            }
        }
    } else if (engine::GameObject* handle = drops_.CastTroopHandle()) {
        // True once the component is used up or already back on its stage; it keeps the fallback
        // below from returning it a second time.
        bool placed = false;
        const PlacedTroop* troop = placement_.SetTroopsHistory().get(handle);
        if (fight && troop && !troop->Units.empty()) {
            // Copied, because the answer may come after the history's record is gone.
            const Cell cell = troop->Cell;
            UnitList fitting, others;
            bool full = false;
            for (AUnit* unit : troop->Units) {
                if (!unit) continue;
                (Accepts(unit->VO(), *vo) ? fitting : others).push_back(unit);
                // One full unit turns the whole troop down: if one of three has no free slot, both
                // lists are emptied and the component goes back.
                full = full || !HasFreeSlot(*unit);
            }
            if (full) {
                DropFeedback::Tip(kNoFreeSlot);
                fitting.clear();
                others.clear();
            }
            // Fitting units get the component at once, without a question.
            if (!fitting.empty()) {
                MountComponentOnTroop(fitting, id, cell);
                placed = true;
            }
            Services::Get<IControllerHud>().RunGuideAction();
            if (!others.empty()) {
                // Unless the fitting units took it, the component stays on its stage
                // until the player answers.
                const bool taken = placed;
                // In a mixed troop the fitting units have already used the component, so nothing
                // returns to the bench and the question covers the other units alone. Declining
                // then leaves the first mount as it is.
                if (!taken) backToFrom();
                placed = true;
                AskToPlug([this, handle, from, key, id, taken, others, cell] {
                    // The handle is looked up before the stored units are touched; a troop no
                    // longer in the history ends the answer here.
                    if (!placement_.SetTroopsHistory().contains(handle)) {
                        engine::log::Info("BattleControllerNew: troop of component {} left the field; not mounted", id);
                        return;
                    }
                    // Only a component still waiting on the bench has to be found and taken off;
                    // one already mounted has no entry left.
                    if (!taken) {
                        const Entry waiting = bench_.EntryOf(from);
                        if (!waiting || waiting->Key != key) {
                            engine::log::Info("BattleControllerNew: component {} moved; not mounted", id);
                            return;
                        }
                        bench_.SetEntry(from, nullptr);
                    }
                    MountComponentOnTroop(others, id, cell);
                });
            }
        }
        if (!placed) backToFrom();
    } else {
        backToFrom();
    }
    // Runs after every case, also while a question is open; the answers carry their own copy of
    // the origin stage, so clearing the drag does not affect them.
    bench_.RefreshCachedView(true);
    drag_.isDragComponentFromCached = false;
    drag_.dragFromCachedStageGO = nullptr;
}

// Shows the box for a troop without a matching slot and returns at once. Keeping the component
// only refreshes the view, since the caller has already settled where it waits. Both answers are
// wrapped by WhileAlive because they use this object after the call has ended.
void ComponentDrops::AskToPlug(std::function<void()> plug) {
    Services::Get<IControllerHud>().SetDoubleOptionBox(
        kNoSlotQuestion, kNoSlotKeep, kNoSlotPlug, host_.WhileAlive([this] { bench_.RefreshCachedView(true); }),
        host_.WhileAlive([this, plug = std::move(plug)] {
            plug();
            bench_.RefreshCachedView(true);
        }));
}

// Adds the component to a bench troop's save text; an empty stage or one holding a component is
// left alone. Expects the positive record id, not the negative bench key. Free slots are the
// caller's to check.
void ComponentDrops::PlugComponentToCachedTroop(engine::GameObject* stage, std::int32_t componentId, bool direct) {
    const Entry troop = bench_.EntryOf(stage);
    if (!troop || troop->Key < 1) return;
    std::string save = troop->Value;
    // The first component opens the list and later ones extend it: "5" with 12 becomes "5^SP,12",
    // and adding 7 gives "5^SP,12,7".
    save += (save.find('^') != std::string::npos ? "," : "^SP,") + std::to_string(componentId);
    bench_.SetEntry(stage, std::make_shared<EntryPair>(troop->Key, save));
    DropFeedback::ChangeComponentMagics(host_.Fight(), componentId, true);
    DropFeedback::SummonSound();
    DropFeedback::MergeEffect(DropFeedback::StageAnchor(stage));
    bench_.ConfirmModify();
    if (direct) Services::Get<IControllerHud>().RunGuideAction();
}

// Mounts the component on each given unit, though the player spends just one. The caller takes it
// off the bench beforehand, and an unknown id or an empty list changes nothing.
void ComponentDrops::MountComponentOnTroop(const UnitList& units, std::int32_t componentId, const Cell& cell) {
    const ComponentVO* vo = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
    IBattleBody* fight = host_.Fight();
    if (!vo || units.empty()) return;
    for (AUnit* unit : units) {
        // Built anew in each round, so units do not share one component object.
        AUnitComponent* mounted = UnitComponentFactory::BuildCannonComponent(*vo);
        if (!unit || !mounted) continue;
        unit->MountUnitComponent(mounted, true, true, true);
        DropFeedback::MergeEffect(unit->PivotPosition());
    }
    // The first unit stands for the troop; the empty list was turned away above.
    if (fight) fight->Placement().ReSetTroopSetPos(units.front(), cell.x, cell.y);
    // Outside the loop, so a troop of three units still counts the component once.
    DropFeedback::ChangeComponentMagics(host_.Fight(), componentId, true);
    DropFeedback::SummonSound();
    bench_.ConfirmModify();
}

} // namespace KV
