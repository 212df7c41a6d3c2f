/*
 * Checks that what a player can buy, roll or unlock can be handed out and shown, by following ids
 * from one loaded table to the next: offers to units and drops, equipment to its level rows, shop
 * slots to perks, hero unlocks to the drops that pay them, and unit cards to pictures in the
 * atlas. An id that leads nowhere gives a line in some passes and is passed over in others. The
 * passes write only to the caller's problem list, so their order just sets the order of the lines;
 * the tables must be loaded before them.
 */
#include "content_check/ProgressionCheck.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "core/hub/SingletonHub.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/recharge/RechargeType.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace content_check {
namespace {

using KV::Singleton;

std::string At(const char* file, const char* what, std::int32_t id) {
    return std::string(file) + ": " + what + " " + std::to_string(id);
}

// The outcomes a chest or the farm keeps from its drops: fragments, evolution cards
// and equipment; the roll discards every other kind.
bool KeptByCardRolls(std::int32_t rewardType) {
    // Kind 16 is not kept, which is why this is not one range from 12 to 18.
    return (rewardType >= 12 && rewardType <= 15) || rewardType == 17 || rewardType == 18;
}

// The card picture of a unit: the prefix of its kind, its icon number, then "_show".
std::string ShowPicture(const KV::UnitVO& u) {
    // A tower with icon 7 gives "tower_7_show". A kind without a case keeps the prefix empty and
    // gives "_show", which is then looked up like the other names.
    std::string prefix;
    switch (u.FunctionType) {
        case KV::UnitVO::FunctionTower: case KV::UnitVO::FunctionWall: case KV::UnitVO::FunctionCamp:
            prefix = "tower_" + std::to_string(u.Icon);
            break;
        case KV::UnitVO::FunctionWarrior: case KV::UnitVO::FunctionMilitary:
            prefix = "troop_" + std::to_string(u.Icon);
            break;
        case 300: prefix = "helper_" + std::to_string(u.Icon); break;  // helpers
        case KV::UnitVO::FunctionDeliver: prefix = "deliver_" + std::to_string(u.Icon); break;
        default: break;
    }
    return prefix + "_show";
}

std::set<std::string> AtlasSprites(const std::filesystem::path& file, std::vector<std::string>& problems) {
    std::set<std::string> names;
    std::ifstream in(file);
    // A file that does not open stays a null value and text that does not parse becomes a
    // discarded one; both fail the object test, so either failure ends in the same line.
    const nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) {
        problems.push_back(file.generic_string() + ": no sprite list");
        return names;
    }
    for (const auto& s : doc["sprites"])
        if (s.is_object()) names.insert(s.value("name", std::string()));
    return names;
}

class ProgressionChecker {
public:
    explicit ProgressionChecker(std::vector<std::string>& problems) : problems_(problems) {}

    void Offers() {
        const auto& levelUps = Singleton<KV::LevelUpVODictionary>::Dock().m_MapLevelUpVO;
        const auto& units = Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO;
        for (const auto& r : Singleton<KV::RechargeVODictionary>::Dock().m_MapRechargeVO) {
            const auto type = static_cast<KV::RechargeType>(r.Type);
            // Amount has other layouts for other types, such as the triples of the daily gifts, so
            // only these types and the farm go on to CardRoll.
            const bool chest = type == KV::RechargeType::Card || type == KV::RechargeType::Frag ||
                               type == KV::RechargeType::Equip || type == KV::RechargeType::StageTreasure ||
                               type == KV::RechargeType::GiftContents;
            const bool farm = type == KV::RechargeType::Farming;
            if (!chest && !farm) continue;
            const std::string at = At("Recharge.json", "offer", r.ID);
            // Units that can receive the offer's cards as soon as the offer is on sale.
            std::int32_t candidates = 0;
            for (const auto& l : levelUps) {
                auto u = units.find(l.Value);
                if (l.Type != 0 || l.IfLevelUp == 1 || u == units.end() || u->second.isHeroCreatureUnitVO()) continue;
                if (farm && !u->second.isWarriorUnitVO()) continue;
                // A world below 1 counts as 1, so an offer of world 0 still counts units with an
                // unlock value of 1. Units that unlock in another way are left out, because the
                // world number alone does not tell that the player has them.
                if (l.UnLockType == 0 && l.UnLockValue <= std::max(r.World, 1)) ++candidates;
            }
            CardRoll(at, r.Amount, candidates);
            if (farm && (r.Price.size() < 2 || r.Price[1] < 1.f))
                Problem(at + ": the farm needs coins and card steps per hour (two prices, the second at least 1)");
        }
    }

    // Amount: kinds, total cards, cards each kind starts with, cap for extra cards, then
    // (drop, rolls) pairs.
    void CardRoll(const std::string& at, const std::vector<std::int32_t>& amount, std::int32_t candidates) {
        // Four numbers and whole pairs make an even length of at least 4, which the reads below
        // rely on. The list {2, 30, 5, 20, 401, 1} means 2 kinds, 30 cards, start 5, cap 20, and
        // drop 401 rolled once.
        if (amount.size() < 4 || amount.size() % 2) {
            Problem(at + ": the card roll needs kinds, cards, start and cap, then (drop, rolls) pairs");
            return;
        }
        const std::int32_t kinds = amount[0], total = amount[1], start = amount[2], cap = amount[3];
        if (kinds < 0 || total < 0 || start < 0 || cap < 0) Problem(at + ": negative card roll amount");
        if (kinds > candidates)
            Problem(at + ": " + std::to_string(kinds) + " unit kinds, but only " + std::to_string(candidates) +
                    " units can receive cards");
        // The most a kind is taken to hold is the larger of start and cap: 2 kinds with start 5
        // and cap 20 hold 40 cards, so 30 fit and 41 do not. The product is formed in 64 bits
        // because that of two table numbers can exceed 32.
        if (static_cast<std::int64_t>(total) > static_cast<std::int64_t>(kinds) * std::max(start, cap))
            Problem(at + ": " + std::to_string(total) + " cards cannot be shared by " + std::to_string(kinds) +
                    " kinds of at most " + std::to_string(std::max(start, cap)));
        const auto& drops = Singleton<KV::DropVODictionary>::Dock();
        // Unit cards or a pair with positive rolls count as a handout. The flag is set before the
        // drop is looked up, so an unresolved drop gives its own line and not the closing one as
        // well.
        bool rolls = kinds > 0;
        for (std::size_t i = 4; i + 1 < amount.size(); i += 2) {
            if (amount[i + 1] > 0) rolls = true;
            auto drop = drops.m_DropVOList.find(amount[i]);
            if (drop == drops.m_DropVOList.end() || drop->second.empty()) {
                Problem(at + ": drop " + std::to_string(amount[i]) + " does not resolve");
                continue;
            }
            // The first record under the drop id is the one followed; a group id without details
            // is passed over here.
            for (const auto& item : drop->second.front().Detail) {
                auto group = drops.m_DropDetailVO.find(item.GroupID);
                if (group == drops.m_DropDetailVO.end()) continue;
                for (const auto& d : group->second)
                    if (!KeptByCardRolls(d.RewardType))
                        Problem(at + ": drop " + std::to_string(amount[i]) + " can yield outcome " + std::to_string(d.ID) +
                                " of reward type " + std::to_string(d.RewardType) + ", which the roll discards");
            }
        }
        if (!rolls) Problem(at + ": the roll hands out nothing");
    }

    // Every level that has a next step costs the equipment fragments of the item's slot
    // (slot 0, 1, 2: card type 12, 13, 14), the ones its level-up screen shows and counts,
    // the item fits a hero's slot and is of a hero's kind.
    void Equipment() {
        const auto& levels = Singleton<KV::LevelVODictionary>::Dock();
        // Level rows already reported. A ladder can serve several items and qualities, and a row
        // gets one line, which names the item met first.
        std::set<std::int32_t> reported;
        std::int32_t heroKinds = 0;
        // The kinds of all heroes merge into one bit mask: heroes of kinds 1 and 4 give 5, so an
        // item of kind 4 fits one of them and an item of kind 2 fits none.
        for (const auto& [id, u] : Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO)
            if (u.isHeroCreatureUnitVO()) heroKinds |= u.EquipType;
        for (const auto& [equipId, qualities] : Singleton<KV::EquipVODictionary>::Dock().m_MapBuffVO) {
            for (const auto& [quality, e] : qualities) {
                // A hero puts on an item whose kind it shares.
                if ((e.EquipType & heroKinds) == 0)
                    Problem(At("Equip.json", "equipment", e.ID) + ": kind " + std::to_string(e.EquipType) +
                            " shares no bit with a hero's kinds; no hero can put it on");
                // This has to come before the fragment kind is worked out, since 12 plus the slot
                // is a fragment kind only for slots 0 to 2.
                if (e.EquipPoint < 0 || e.EquipPoint > 2) {
                    Problem(At("Equip.json", "equipment", e.ID) + ": equip point " + std::to_string(e.EquipPoint) +
                            " is none of a hero's slots 0 to 2");
                    continue;
                }
                const KV::LevelVO* top = levels.GetMaxLevel(e.LevelGroup);
                const std::int32_t fragments = 12 + e.EquipPoint;
                for (const auto& row : levels.m_MapLevelVO) {
                    // The top row has no next step, so its card type is free. With a top level of
                    // 10, the rows below 10 of an item in slot 1 must cost card type 13. A ladder
                    // without a top row has nothing to check.
                    if (row.LevelGroup != e.LevelGroup || !top || row.Level >= top->Level) continue;
                    if (row.CardType != fragments && reported.insert(row.ID).second)
                        Problem(At("Level.json", "level row", row.ID) + ": equipment level costs card type " +
                                std::to_string(row.CardType) + ", not the fragments " + std::to_string(fragments) +
                                " of the slot of equipment " + std::to_string(e.ID));
                }
            }
        }
    }

    // The shop sells a perk that is not of kind 2 at level 0.
    void ShopPerks() {
        const auto& drops = Singleton<KV::DropVODictionary>::Dock();
        const auto& magics = Singleton<KV::MagicVODictionary>::Dock();
        std::set<std::int32_t> reported;
        for (const auto& r : Singleton<KV::StageRewardVODictionary>::Dock().m_StageShopVOs) {
            if (r.Type != 13) continue;  // the shop's perk slot
            auto drop = drops.m_DropVOList.find(r.DropID);
            if (drop == drops.m_DropVOList.end() || drop->second.empty()) continue;
            for (const auto& item : drop->second.front().Detail) {
                auto group = drops.m_DropDetailVO.find(item.GroupID);
                if (group == drops.m_DropDetailVO.end()) continue;
                for (const auto& d : group->second) {
                    // The id is confirmed in the perk table before its kind is asked for; other
                    // rewards and unknown ids are left out.
                    if (d.RewardType != 4 || !magics.m_MapIdMagicVO.count(d.RewardValue)) continue;
                    if (magics.GetMagicKind(d.RewardValue) == 2 || magics.GetMagicVOByMagicId(d.RewardValue, 0)) continue;
                    // Several slots and drops can lead to the same perk; it is reported once,
                    // under the first slot met.
                    if (reported.insert(d.RewardValue).second)
                        Problem(At("StageReward.json", "reward", r.ID) + ": the shop sells magic " +
                                std::to_string(d.RewardValue) + " at level 0, which it lacks");
                }
            }
        }
    }

    // A hero bought with its cards needs a reward that pays them: a drop detail of
    // evolution cards (kind 17) of that hero, which the rewards, chests and the farm roll.
    void HeroPrices() {
        constexpr std::int32_t ByCards = 1, EvolutionCards = 17;
        const auto& units = Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO;
        std::set<std::int32_t> paid;
        // Goes over the whole detail table, whether or not a drop refers to the group; an entry
        // that pays zero cards does not count.
        for (const auto& [group, list] : Singleton<KV::DropVODictionary>::Dock().m_DropDetailVO)
            for (const auto& d : list)
                if (d.RewardType == EvolutionCards && d.RewardValue2 > 0) paid.insert(d.RewardValue);
        for (const auto& l : Singleton<KV::LevelUpVODictionary>::Dock().m_MapLevelUpVO) {
            auto u = units.find(l.Value);
            if (l.Type != 1 || l.UnLockType != ByCards || u == units.end() || !u->second.isHeroCreatureUnitVO()) continue;
            if (!paid.count(l.Value))
                Problem(At("LevelUp.json", "level-up", l.ID) + ": hero " + std::to_string(l.Value) + " unlocks with " +
                        std::to_string(l.UnLockValue) + " cards that no reward pays");
        }
    }

    void UnitCards(const std::filesystem::path& resources) {
        const auto& units = Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO;
        const auto& levelUps = Singleton<KV::LevelUpVODictionary>::Dock().m_MapLevelUpVO;
        // Units with a level-up row, and those a drop pays out as cards. Being a set, it has each
        // unit's picture looked up once.
        std::set<std::int32_t> shown;
        for (const auto& l : levelUps) {
            shown.insert(l.Value);
            auto u = units.find(l.Value);
            if (u != units.end() && u->second.isHeroCreatureUnitVO() && l.Tab != 0)
                Problem(At("LevelUp.json", "level-up", l.ID) + ": hero " + std::to_string(l.Value) + " is filed in list " +
                        std::to_string(l.Tab) + ", not the hero list 0");
        }
        for (const auto& [group, list] : Singleton<KV::DropVODictionary>::Dock().m_DropDetailVO)
            for (const auto& d : list)
                if (d.RewardType == 0 || d.RewardType == 17) shown.insert(d.RewardValue);
        // Read after the hero list test, so those lines appear even when the atlas cannot be read.
        const std::set<std::string> sprites = AtlasSprites(resources / "Atlas" / "UIAtlas.atlas.json", problems_);
        // With no names to compare, each picture would be reported and bury the line about the
        // atlas itself.
        if (sprites.empty()) return;
        for (std::int32_t id : shown) {
            auto u = units.find(id);
            // An id without a unit record has no kind or icon to build a picture name from.
            if (u == units.end()) continue;
            const std::string name = ShowPicture(u->second);
            if (!sprites.count(name))
                Problem(At("Unit.json", "unit", id) + ": its card picture \"" + name + "\" is not in the UI atlas");
        }
    }

private:
    void Problem(std::string line) { problems_.push_back(std::move(line)); }
    std::vector<std::string>& problems_;
};

} // namespace

void CheckProgression(const std::filesystem::path& resources, std::vector<std::string>& problems) {
    ProgressionChecker checker(problems);
    checker.Offers();
    checker.Equipment();
    checker.ShopPerks();
    checker.HeroPrices();
    checker.UnitCards(resources);
}

} // namespace content_check
