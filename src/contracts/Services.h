#pragma once
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/hub/ASingleton.h"
#include "core/hub/SingletonHub.h"
#include "core/hub/TypeName.h"

namespace KV {

class IAssignPanel;
class IBattlePresentation;
class IBattleResultPage;
class IBattleRewardPage;
class ICallPage;
class IBattleModels;
class IChestPage;
class IControllerHud;
class IDeployHeroSheet;
class IFightHud;
class IFlowJumps;
class IHeroPages;
class IRunMapPage;
class IRunningCellEffectMap;
class ISettlementPage;
class IHeroUnlockAnnouncement;
class ILevelEntries;
class ILocalNotifications;
class IProgressionTables;
class IRunNodePages;
class IUiCamera;
class IUnitFactory;
class IUnitProgression;
class IUnitSheets;
class IWealthBar;

// The one way a library reaches a library above it: one slot per interface, each
// filled at start-up by app/ with the higher library's implementation. The start checks
// that every slot is filled (Missing) and refuses to go on otherwise; a call through an
// empty slot is a wiring fault and stops the process with the interface's name, never a
// silent skip. Tests fill the slots with explicit null objects. Main thread only; the
// slots go with the service hub, so a fresh hub starts empty.
class Services : public TSingleton<Services> {
public:
    Services();
    ~Services() override;
    Services(const Services&) = delete;
    Services& operator=(const Services&) = delete;

    // Fills the slot of `I`, replacing (and releasing) what it held.
    template <typename I>
    static void Install(std::unique_ptr<I> service) {
        std::get<std::unique_ptr<I>>(Slots()) = std::move(service);
    }
    // Empties the slot of `I` and hands over what it held (none when it was empty), for a
    // wrapper that installs itself around it and puts it back later.
    template <typename I>
    static std::unique_ptr<I> Take() {
        return std::move(std::get<std::unique_ptr<I>>(Slots()));
    }
    template <typename I>
    static bool Installed() {
        return std::get<std::unique_ptr<I>>(Slots()) != nullptr;
    }
    // The service of `I`; stops the process with its name when the slot is empty.
    template <typename I>
    static I& Get() {
        std::unique_ptr<I>& slot = std::get<std::unique_ptr<I>>(Slots());
        if (!slot) StopMissing(TypeNameOf<I>());
        return *slot;
    }

    // The interface names of the empty slots, in slot order (empty: all installed).
    static std::vector<std::string> Missing();
    // Every interface a start installs, in slot order.
    static std::vector<std::string> Names();

private:
    using SlotTuple =
        std::tuple<std::unique_ptr<IUnitSheets>, std::unique_ptr<IChestPage>, std::unique_ptr<IWealthBar>,
                   std::unique_ptr<IDeployHeroSheet>, std::unique_ptr<ILevelEntries>, std::unique_ptr<IUnitFactory>,
                   std::unique_ptr<IBattleModels>, std::unique_ptr<IUiCamera>, std::unique_ptr<ILocalNotifications>,
                   // The run pages' and the hero screens' ways to the pages above them.
                   std::unique_ptr<IRunNodePages>, std::unique_ptr<IHeroUnlockAnnouncement>,
                   // What the tables and the battle's units ask of the progression.
                   std::unique_ptr<IProgressionTables>, std::unique_ptr<IUnitProgression>,
                   // What the battle, its input controller and combat ask of the libraries
                   // above them.
                   std::unique_ptr<IFightHud>, std::unique_ptr<IBattleResultPage>, std::unique_ptr<IRunMapPage>,
                   std::unique_ptr<ISettlementPage>, std::unique_ptr<IBattleRewardPage>, std::unique_ptr<IHeroPages>,
                   std::unique_ptr<IRunningCellEffectMap>,
                   // What the battle's input controller asks of the HUD, the battle page's
                   // assign panel and the call-troop page.
                   std::unique_ptr<IControllerHud>, std::unique_ptr<IAssignPanel>, std::unique_ptr<ICallPage>,
                   // What the battle's model shows: the presentation above it.
                   std::unique_ptr<IBattlePresentation>,
                   // The screens' jumps between the flows.
                   std::unique_ptr<IFlowJumps>>;
    static SlotTuple& Slots() { return Singleton<Services>::Dock().slots_; }
    [[noreturn]] static void StopMissing(const std::string& name);

    SlotTuple slots_;
};

} // namespace KV
