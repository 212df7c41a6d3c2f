// The reward roll: one drop id and slot type into one offer.
#include <algorithm>
#include <cmath>

#include "contracts/IBattleManager.h"
#include "contracts/ILineUp.h"
#include "core/helpers/Log.h"
#include "core/helpers/RandomHelper.h"
#include "core/hub/SingletonHub.h"
#include "data/model/MagicObject.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/framework/WeightedDraw.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "progression/run/NodeTree.h"
#include "progression/run/OfferFilters.h"
#include "progression/run/Reward.h"
#include "progression/run/RunNeighbours.h"

namespace KV {
namespace {

using Candidates = OfferFilters::Candidates;
using IdList = Reward::IdList;

// Draws of the component targets before the roll gives up on a line-up.
constexpr int TargetDrawBound = 1000;

// The weights keep the order of the candidates, so an index drawn from them is also an index into
// the candidate list.
std::vector<std::int32_t> Weights(const Candidates& candidates) {
    std::vector<std::int32_t> weights;
    weights.reserve(candidates.size());
    for (const DropDetailVO* c : candidates) weights.push_back(c->Probability);
    return weights;
}

// A negative index means that nothing could be drawn. It becomes null here, and both paths below
// test for it before they use the outcome.
const DropDetailVO* ChooseFromZero(const Candidates& candidates) {
    const int at = WeightedDraw::PickFromZero(Weights(candidates));
    return at < 0 ? nullptr : candidates[at];
}

// The result holds pointers into the drop table's own list, not copies, so filtering it leaves the
// table as it was. A group the table doesn't know gives an empty list.
Candidates Outcomes(std::int32_t groupId) {
    Candidates out;
    if (const auto* list = Singleton<DropVODictionary>::Dock().GetDropDetailVOByGroupID(groupId))
        for (const DropDetailVO& d : *list) out.push_back(&d);
    return out;
}

// Compares RewardValue and not the row, so two different outcomes that give the same unit or magic
// count as duplicates.
bool HasValue(const Candidates& chosen, std::int32_t value) {
    return std::any_of(chosen.begin(), chosen.end(), [&](const DropDetailVO* c) { return c->RewardValue == value; });
}

// The working state of a single roll. The entry points at the end create a new one per call, set
// the first three fields and call Run once; the lists start empty and only grow from there, so a
// Roll can't be reused.
struct Roll {
    std::int32_t sourceID = 0;
    BattleType battleType = BattleType::NormalBattle;
    bool fourArguments = false;
    // Bound when the Roll is created, so counting, target draws and filters of one roll all see
    // the same line-up, or the empty one outside a battle.
    const ILineUp& lineUp = RunNeighbours::LineUpOrEmpty();

    RewardType kind = RewardType::None;
    // Kind sets a first value. Run replaces it when the drop names its units or when the line-up
    // has fewer than three targets.
    int draws = 0;
    IdList units;
    IdList components;
    IdList magics;
    // Matched by position: targets[i] is the unit that the component of draw i has to fit.
    IdList targets;
    // One record and one amount for the whole offer: a later record outcome replaces an earlier
    // one, and nothing is added up.
    RecordType record = RecordType::None;
    std::int32_t amount = 0;
    // The outcomes drawn so far by WeightedPath, which FilterByKind reads to keep a unit or magic
    // from being offered twice.
    Candidates chosen;

    void SetRecord(RecordType type, std::int32_t value) {
        record = type;
        amount = value;
    }

    // Sorts an outcome by its own RewardType, not by the kind of the offer. A type without a case
    // changes nothing, yet WeightedPath still counts it as a draw.
    void Apply(const DropDetailVO& outcome) {
        const std::int32_t value = outcome.RewardValue;
        switch (outcome.RewardType) {
        case 0: units.push_back(value); break;
        case 1: components.push_back(value); break;
        case 2: {
            // RewardValue2 is a percentage of one star per permission held, and the fraction is
            // cut off. With RewardValue 30, RewardValue2 250 and 3 permissions the bonus is 2.5 *
            // 3 = 7.5, so the amount is 30 + 7 = 37.
            const auto permissions = static_cast<float>(
                RecordCentre::CheckRecord(RecordType::BattleMilitaryPermission, RunNeighbours::BattleTag()));
            const float bonus = static_cast<float>(outcome.RewardValue2) / 100.f * permissions;
            SetRecord(RecordType::BattleStar, value + static_cast<std::int32_t>(std::trunc(bonus)));
            break;
        }
        case 3:
            // The same outcome pays into a different record in a challenge battle, which is why
            // the roll must know its battle type before it draws.
            SetRecord(battleType == BattleType::ChallengeBattle ? RecordType::Coin : RecordType::BattleCoin, value);
            break;
        case 4: magics.push_back(value); break;
        case 5: SetRecord(RecordType::BattleKey, value); break;
        case 7: SetRecord(RecordType::BattleCampBullet, value); break;
        case 8: SetRecord(RecordType::Physical, value); break;
        case 9: SetRecord(RecordType::Diamond, value); break;
        case 11:
        case 19: SetRecord(RecordType::Silver, value); break;
        case 12: SetRecord(RecordType::EquipFrag0, value); break;
        case 13: SetRecord(RecordType::EquipFrag1, value); break;
        case 14: SetRecord(RecordType::EquipFrag2, value); break;
        case 15: SetRecord(RecordType::HeroFrag, value); break;
        case 16: SetRecord(RecordType::BattleMilitaryPermission, value); break;
        default: break;
        }
    }

    // The kind and the number of draws of the slot type, and the drop record read.
    const DropVO* Kind(std::int32_t slotType) {
        // A null return leaves kind and draws set. Run then skips the drawing, and its check for
        // empty lists decides what comes back.
        auto& drops = Singleton<DropVODictionary>::Dock();
        switch (slotType) {
        case 0:
            // Only the overload that is handed a battle type can give ChallengeWealth. The other
            // one reads the type from the running battle and stays with Wealth even in a
            // challenge.
            kind = fourArguments && battleType == BattleType::ChallengeBattle ? RewardType::ChallengeWealth
                                                                              : RewardType::Wealth;
            draws = 1;
            break;
        case 1: kind = RewardType::UnitPackage; draws = 3; break;
        case 2: kind = RewardType::Magic; draws = 3; break;
        case 3: kind = RewardType::UnitCompPackage; draws = 3; break;
        case 4: kind = RewardType::HeroCompPackage; draws = 3; break;
        case 5: {
            draws = 3;
            // Here the size of the line-up chooses both the kind and the record. Five units or
            // fewer take the first record and offer units; six or more take the second record and
            // offer components.
            const bool small = LineUpLists::CountAll(lineUp) <= 5;
            kind = small ? RewardType::UnitPackage : RewardType::UnitCompPackage;
            const auto* list = drops.GetDropVOListByID(sourceID);
            const std::size_t at = small ? 0 : 1;
            if (!list || list->size() <= at) {
                engine::log::Warning("Reward roll: drop {} has no record {} for a line-up of {} units", sourceID,
                                     at + 1, LineUpLists::CountAll(lineUp));
                return nullptr;
            }
            return &(*list)[at];
        }
        case 6: kind = RewardType::UnitCompPackage2; draws = 3; break;
        default: kind = RewardType::None; draws = 0; break;
        }
        return drops.GetDropVOByID(sourceID);
    }

    // Draws the component targets from the line-up; false when no unit of it can
    // take a component (or the draws do not find enough).
    bool DrawTargets() {
        const std::int32_t count = LineUpLists::TargetCount(lineUp);
        // The lower bound of 0 matters because a negative count cast to size_t would ask for an
        // enormous vector.
        std::vector<bool> fits(static_cast<std::size_t>(std::max(count, 0)), false);
        bool any = false;
        auto& unitTable = Singleton<UnitVODictionary>::Dock();
        for (std::int32_t r = 0; r < count; ++r) {
            const std::int32_t id = LineUpLists::At(lineUp, r);
            // Skipped positions keep false in fits, so the draw below can't land on an empty id,
            // the hero or a deliver unit.
            if (id == -1 || id == lineUp.HeroId() || unitTable.GetUnitVOByID(id).isDeliverUnitVO()) continue;
            fits[r] = OfferFilters::HasFreeComponentSlot(id);
            any = any || fits[r];
        }
        // Without this test a line-up with no fitting unit would go through every attempt before
        // it failed.
        if (!any) return false;
        // Positions are drawn with replacement, so a unit may be the target of several draws. With
        // three draws and one fitting unit, that unit is listed three times.
        for (int attempt = 0; static_cast<int>(targets.size()) < draws; ++attempt) {
            // The bound covers all targets together: three draws share 3000 attempts.
            if (attempt >= TargetDrawBound * draws) return false;
            // The number goes straight into fits as an index, so this relies on the upper bound
            // being excluded.
            const std::int32_t r = RandomHelper::RandomNumber(0, count);
            if (fits[r]) targets.push_back(LineUpLists::At(lineUp, r));
        }
        return true;
    }

    // Removes what this draw must not offer. It runs again for each draw because chosen grows and
    // the target changes; kinds without a case, such as wealth, pass unfiltered.
    void FilterByKind(Candidates& candidates, int drawIndex) {
        switch (kind) {
        case RewardType::UnitPackage: {
            OfferFilters::RemoveUnusableUnits(candidates);
            const std::int32_t maxMap = Model::SaveObject().MaxMap;
            auto& levels = Singleton<LevelUpVODictionary>::Dock();
            std::erase_if(candidates, [&](const DropDetailVO* c) {
                const std::int32_t id = c->RewardValue;
                if (RunNeighbours::HasLevelEntry(id, 0)) {
                    // A unit goes when its unlock value lies above the farthest map: with MaxMap
                    // 3, a value of 4 is removed and 3 stays. Units without a level entry skip
                    // this test.
                    const LevelUpVO* rule = levels.GetLevelUpByUidTid(id, 0);
                    if (rule && rule->UnLockValue > maxMap) return true;
                }
                return HasValue(chosen, id) || LineUpLists::InLists(lineUp, id);
            });
            break;
        }
        case RewardType::Magic: {
            std::erase_if(candidates, [&](const DropDetailVO* c) { return HasValue(chosen, c->RewardValue); });
            if (const MagicObject* run = RunNeighbours::Magics()) {
                auto& magicTable = Singleton<MagicVODictionary>::Dock();
                for (const auto& entry : run->MagicMap()) {
                    const auto magicId = entry.first;
                    const auto& magic = entry.second;
                    // An owned magic at its top level can't be offered again, while one below it
                    // passes this test. A null entry never counts as top, but its id still takes
                    // part in the exclusion test.
                    const bool atTop = magic && magic->Level == magic->MaxLevel();
                    std::erase_if(candidates, [&](const DropDetailVO* c) {
                        return (atTop && c->RewardValue == magicId) ||
                               magicTable.isMutexWithEachOther(c->RewardValue, magicId);
                    });
                }
            }
            break;
        }
        case RewardType::UnitCompPackage:
        case RewardType::HeroCompPackage: {
            std::erase_if(candidates,
                          [&](const DropDetailVO* c) { return OfferFilters::HeroRejects(*c, lineUp, false); });
            // The draw index selects the target. It advances only after a successful draw, so when
            // a group is dropped the next one is tried for the same unit. An index beyond the
            // targets skips the fit test.
            if (drawIndex < static_cast<int>(targets.size())) {
                const std::int32_t target = targets[drawIndex];
                std::erase_if(candidates, [&](const DropDetailVO* c) {
                    return !OfferFilters::ComponentFits(c->RewardValue, target, true);
                });
            }
            break;
        }
        case RewardType::UnitCompPackage2:
            // This kind has no target, so only the hero's rejections apply and no fit is tested.
            std::erase_if(candidates,
                          [&](const DropDetailVO* c) { return OfferFilters::HeroRejects(*c, lineUp, false); });
            break;
        default: break;
        }
    }

    // Draws one outcome from each listed group and takes its value as a component, without filters
    // and without a look at its RewardType. A group without a drawable outcome is skipped, which
    // leaves fewer components than targets.
    void FixedPath(const DropVO& drop) {
        for (std::int32_t group : drop.DetailID) {
            const DropDetailVO* outcome = ChooseFromZero(Outcomes(group));
            if (!outcome) {
                engine::log::Warning("Reward roll: drop {} names group {}, which has no outcomes", sourceID, group);
                continue;
            }
            if (!fourArguments) Log::Info("Add");
            components.push_back(outcome->RewardValue);
        }
    }

    // Draws a group by weight, filters its outcomes, then draws one of those. Each pass either
    // completes a draw or removes a group, so the loop ends, possibly with fewer outcomes than
    // draws.
    void WeightedPath(const DropVO& drop) {
        if (draws < 1) return;
        // A copy, because groups are removed during the roll and the table must keep its own list
        // for the next one.
        std::vector<DropItem> working = drop.Detail;
        int index = 0;
        while (index < draws && !working.empty()) {
            std::vector<std::int32_t> weights;
            for (const DropItem& item : working) weights.push_back(item.Probability);
            // The weights are rebuilt on each pass since an erase shifts the positions. After a
            // group of weight 70 is dropped from 70, 20 and 10, the other two share a total of 30.
            const int at = WeightedDraw::PickFromOne(weights);
            if (at < 0) {
                // No group has weight left to draw.
                engine::log::Warning("Reward roll: drop {} has no group of positive weight left", sourceID);
                return;
            }
            const std::int32_t group = working[at].GroupID;
            Candidates candidates = Outcomes(group);
            OfferFilters::RemoveLocked(candidates, lineUp);
            FilterByKind(candidates, index);
            if (candidates.empty()) {
                // The group is out for the rest of the roll, also for later targets it might have
                // suited. Only the first entry with this id goes; a second one stays and can be
                // drawn.
                auto drop_it = std::find_if(working.begin(), working.end(),
                                            [&](const DropItem& item) { return item.GroupID == group; });
                if (drop_it != working.end()) working.erase(drop_it);
                continue;
            }
            const DropDetailVO* outcome = ChooseFromZero(candidates);
            // Candidates are left but none has weight to draw. The roll stops and keeps what it
            // has gathered so far.
            if (!outcome) return;
            chosen.push_back(outcome);
            Apply(*outcome);
            ++index;
        }
    }

    // Hands an empty list to the Reward as no list at all.
    static std::optional<IdList> Given(const IdList& list) {
        if (list.empty()) return std::nullopt;
        return list;
    }

    // Settles kind, draws and targets, fills the lists by one of the two paths, then builds the
    // offer. Null means there is nothing to offer, so callers must test for it.
    std::shared_ptr<Reward> Run(std::int32_t slotType, RewardGetDelay delay) {
        const DropVO* drop = Kind(slotType);
        if (drop) {
            // A drop that names its units overrides the line-up: two ids give two draws with those
            // ids as targets, whatever number Kind had set.
            if (!drop->Unit.empty()) {
                targets = drop->Unit;
                draws = static_cast<int>(targets.size());
                if (!drop->DetailID.empty()) FixedPath(*drop);
                else WeightedPath(*drop);
            } else {
                if (kind == RewardType::UnitCompPackage) {
                    // A line-up with two possible targets gets two draws, one with five gets
                    // three. With none the roll ends before any outcome is drawn.
                    draws = std::min(LineUpLists::TargetCount(lineUp), 3);
                    if (draws <= 0 || !DrawTargets()) return nullptr;
                } else if (kind == RewardType::HeroCompPackage) {
                    // Every draw aims at the hero, so each component offered is tested against the
                    // same unit.
                    targets.assign(static_cast<std::size_t>(draws), lineUp.HeroId());
                }
                WeightedPath(*drop);
            }
        }
        // Only kinds that offer a list can be empty. Wealth kinds and None pass on to the Reward
        // with whatever record and amount were set, even None and 0.
        const bool empty = (kind == RewardType::UnitPackage && units.empty()) ||
                           (kind == RewardType::Magic && magics.empty()) ||
                           ((kind == RewardType::UnitCompPackage || kind == RewardType::HeroCompPackage ||
                             kind == RewardType::UnitCompPackage2) &&
                            components.empty());
        if (empty) return nullptr;
        auto reward = std::make_shared<Reward>(kind, sourceID, Given(units), Given(components), Given(targets),
                                               Given(magics), record, amount);
        // The offer is granted before it is returned, so a caller that asks for Immediate must not
        // select it again.
        if (delay == RewardGetDelay::Immediate) reward->SelectAll();
        return reward;
    }
};

} // namespace

std::shared_ptr<Reward> Reward::InitRewardByRewardID(std::int32_t sourceID, std::int32_t rewardType,
                                                     RewardGetDelay rewardGetDelay) {
    Roll roll;
    roll.sourceID = sourceID;
    roll.battleType = static_cast<BattleType>(RunNeighbours::BattleTag());
    return roll.Run(rewardType, rewardGetDelay);
}

std::shared_ptr<Reward> Reward::InitRewardByRewardID(std::int32_t sourceID, std::int32_t rewardType,
                                                     RewardGetDelay rewardGetDelay, BattleType battleType) {
    Roll roll;
    roll.sourceID = sourceID;
    roll.battleType = battleType;
    roll.fourArguments = true;
    return roll.Run(rewardType, rewardGetDelay);
}

// The tree answers with the drop id and fills in the slot type through the reference. No tree, or
// a drop id of -1, means the section has no reward.
std::shared_ptr<Reward> Reward::InitRewardByNodeRewardSection(std::int32_t section, RewardGetDelay rewardGetDelay) {
    const NodeTree* tree = RunNeighbours::Tree();
    if (!tree) return nullptr;
    std::int32_t type = -1;
    const std::int32_t drop = tree->GetRewardDropId(section, type);
    if (drop == -1) return nullptr;
    return InitRewardByRewardID(drop, type, rewardGetDelay);
}

} // namespace KV
