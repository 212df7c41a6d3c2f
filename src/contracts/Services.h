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

class IBattleModels;
class IChestPage;
class IDeployHeroSheet;
class IHeroUnlockAnnouncement;
class ILevelEntries;
class ILocalNotifications;
class IProgressionTables;
class IRunNodePages;
class IUiCamera;
class IUnitFactory;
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
                   // What the tables ask of the progression.
                   std::unique_ptr<IProgressionTables>>;
    static SlotTuple& Slots() { return Singleton<Services>::Dock().slots_; }
    [[noreturn]] static void StopMissing(const std::string& name);

    SlotTuple slots_;
};

} // namespace KV
