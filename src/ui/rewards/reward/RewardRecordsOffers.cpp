/*
 * Makes reward offers again from the records that were read from a node. Wealth, unit and magic
 * records become offers directly, component groups first have their kind chosen by target, and the
 * repairs are gathered into one offer. Only the repairs build battle units, through
 * RebuildBrokenUnit, which uses the manager to turn a grid cell into a position.
 */
#include "ui/rewards/reward/RewardRecords.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/units/base/IUnitCommands.h"
#include "battle/units/base/UnitComponentFactory.h"
#include "battle/units/base/UnitFactory.h"
#include "contracts/Combater.h"
#include "contracts/IBattleManager.h"
#include "contracts/UnitType.h"
#include "core/hub/SingletonHub.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/run/Reward.h"

// The offers made again from a node's records (kept apart from the reading, which
// needs nothing of the battle).

namespace KV {
namespace {

// The component record of a package planned for no unit.
constexpr std::int32_t NoTargetUnit = -100;

// Wraps a copy of the ids in the optional type that the Reward constructor is given. An empty list
// stays a present but empty list, which differs from the nullopt passed for the kinds an offer
// does not have.
std::optional<std::vector<std::int32_t>> Optional(const std::vector<std::int32_t>& ids) { return ids; }

// A building broken in the last fight, made again hidden for a repair offer: the
// player's side, its grid cell and its mounted components.
AUnit* RebuildBrokenUnit(std::int32_t id, std::int32_t x, std::int32_t z, const std::vector<std::int32_t>& components,
                         IBattleManager* manager) {
    // A local copy of the record, so that setting the side below does not alter the table.
    UnitVO vo = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(id);
    if (vo.ID == 0) {
        engine::log::Warning("[UI] UIReward: the recorded repair of unit {} has no unit record; it is left out", id);
        return nullptr;
    }
    vo.CombaterIdentity = static_cast<std::int32_t>(Combater::Player);
    AUnit* unit = UnitFactory::BuildUnit(vo);
    if (!unit) return nullptr;
    IUnitCommands* commands = IUnitCommands::Of(unit);
    // Without a manager there is no field to ask for the cell's position, and the unit stays where
    // it was built.
    if (manager) commands->CommandMoveTo(manager->LocationPosition(x, z));
    for (std::int32_t componentId : components) {
        const ComponentVO* record = Singleton<ComponentVODictionary>::Dock().GetComponentInfoByID(componentId);
        // A component without a record, or one that cannot be built, is left out; the building is
        // still offered with the others.
        if (AUnitComponent* component = record ? UnitComponentFactory::BuildCannonComponent(*record) : nullptr)
            commands->CommandMount(component, false, false, true);
    }
    // Follows the mounting loop, so that all recorded components are on the unit by then; hiding
    // comes last.
    commands->CommandRedoEdits();
    commands->CommandHide();
    return unit;
}

} // namespace

std::vector<std::shared_ptr<Reward>> RewardRecords::Offers(std::int32_t heroId, IBattleManager* manager) const {
    std::vector<std::shared_ptr<Reward>> offers;
    auto addWealth = [&offers](const std::vector<Wealth>& list, RewardType kind) {
        for (const RewardRecords::Wealth& w : list)
            offers.push_back(std::make_shared<Reward>(kind, w.source, std::nullopt, std::nullopt, std::nullopt,
                                                      std::nullopt, static_cast<RecordType>(w.recordType), w.amount));
    };
    addWealth(wealth, RewardType::Wealth);
    addWealth(challengeWealth, RewardType::ChallengeWealth);
    for (const Group& group : units)
        offers.push_back(std::make_shared<Reward>(RewardType::UnitPackage, group.source, Optional(group.ids),
                                                  std::nullopt, std::nullopt, std::nullopt, RecordType::None, 0));
    for (const Group& group : components) {
        // The first target decides for the whole group. With heroId 100, targets {100, 100} make a
        // hero offer and {7, 7} a unit offer; a group without ids counts as target 0.
        const std::int32_t first = group.targets.empty() ? 0 : group.targets.front();
        // Tested before the hero comparison, and the offer gets no target list, since its
        // components are meant for no unit.
        if (first == NoTargetUnit) {
            offers.push_back(std::make_shared<Reward>(RewardType::UnitCompPackage2, group.source, std::nullopt,
                                                      Optional(group.ids), std::nullopt, std::nullopt, RecordType::None,
                                                      0));
            continue;
        }
        const RewardType kind = first == heroId ? RewardType::HeroCompPackage : RewardType::UnitCompPackage;
        offers.push_back(std::make_shared<Reward>(kind, group.source, std::nullopt, Optional(group.ids),
                                                  Optional(group.targets), std::nullopt, RecordType::None, 0));
    }
    for (const Group& group : magics)
        offers.push_back(std::make_shared<Reward>(RewardType::Magic, group.source, std::nullopt, std::nullopt,
                                                  std::nullopt, Optional(group.ids), RecordType::None, 0));
    // All repairs share one offer, as the player picks one building from the list. If none could
    // be rebuilt, no repair offer is made, so the list never opens empty from here.
    std::vector<IUnit*> broken;
    for (const Fix& fix : fixes)
        if (AUnit* unit = RebuildBrokenUnit(fix.unitId, fix.x, fix.z, fix.components, manager)) broken.push_back(unit);
    if (!broken.empty()) offers.push_back(std::make_shared<Reward>(RewardType::FixTower, std::move(broken)));
    return offers;
}

} // namespace KV
