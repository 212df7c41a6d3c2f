/*
 * Reports on the service slots and ends the process when an empty one is called. Missing and Names
 * both walk the slot tuple through one helper, which turns each slot's pointer type into an
 * interface name, so a slot added to the tuple appears in both lists without further code. The
 * slots belong to the Services object in the singleton hub.
 */
#include "contracts/Services.h"

#include <cstdlib>

#include "contracts/IAssignPanel.h"
#include "contracts/IBattlePresentation.h"
#include "contracts/IBattleResultPage.h"
#include "contracts/IBattleRewardPage.h"
#include "contracts/ICallPage.h"
#include "contracts/IBattleModels.h"
#include "contracts/IChestPage.h"
#include "contracts/IControllerHud.h"
#include "contracts/IDeployHeroSheet.h"
#include "contracts/IFightHud.h"
#include "contracts/IFlowJumps.h"
#include "contracts/IHeroPages.h"
#include "contracts/IRunMapPage.h"
#include "contracts/IRunningCellEffectMap.h"
#include "contracts/ISettlementPage.h"
#include "contracts/IHeroUnlockAnnouncement.h"
#include "contracts/ILevelEntries.h"
#include "contracts/ILocalNotifications.h"
#include "contracts/IProgressionTables.h"
#include "contracts/IRunNodePages.h"
#include "contracts/IUiCamera.h"
#include "contracts/IUnitFactory.h"
#include "contracts/IUnitProgression.h"
#include "contracts/IUnitSheets.h"
#include "contracts/IWealthBar.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// The index pack turns the tuple into one call per slot. The comma fold runs left to right, so
// names come out in tuple order.
template <typename Tuple, std::size_t... I>
void ForEachSlot(const Tuple& slots, std::vector<std::string>& names, bool onlyEmpty, std::index_sequence<I...>) {
    // The slot arrives as a const reference to a unique_ptr; decay strips both, and element_type
    // is then the interface.
    auto one = [&](const auto& slot) {
        using Interface = typename std::decay_t<decltype(slot)>::element_type;
        if (!onlyEmpty || !slot) names.push_back(TypeNameOf<Interface>());
    };
    (one(std::get<I>(slots)), ...);
}

template <typename Tuple>
std::vector<std::string> SlotNames(const Tuple& slots, bool onlyEmpty) {
    std::vector<std::string> names;
    ForEachSlot(slots, names, onlyEmpty, std::make_index_sequence<std::tuple_size_v<Tuple>>{});
    return names;
}

} // namespace

// Constructor and destructor are defined here, where the interface headers are included:
// destroying the slots deletes through each unique_ptr, which needs complete types, and the header
// only forward-declares them.
Services::Services() = default;
Services::~Services() = default;

std::vector<std::string> Services::Missing() { return SlotNames(Slots(), true); }

std::vector<std::string> Services::Names() { return SlotNames(Slots(), false); }

// Must not return: Get dereferences the slot straight after this call.
void Services::StopMissing(const std::string& name) {
    engine::log::Error("Services: {} is called but not installed; the start-up must install it", name);
    std::abort();
}

} // namespace KV
