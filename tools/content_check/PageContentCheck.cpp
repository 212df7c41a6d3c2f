/*
 * Compares what the pages display with what the loaded tables grant, and reports the differences
 * as lines. The constructor reads the UI atlas once; the three passes then go over gifts, battle
 * reward slots and descriptions, and hand the sprite names they build to one lookup against that
 * set. Gifts goes deepest: it follows an item to the offer it names and from there to Cards or
 * Drops, which work out the count handed out. The passes do not depend on each other's order, but
 * the tables have to be loaded first.
 */
#include "content_check/PageContentCheck.h"

#include <cstdint>
#include <fstream>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "core/hub/SingletonHub.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/ComponentVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/language/LanguageVODictionary.h"
#include "data/tables/recharge/RechargeType.h"
#include "data/tables/recharge/RechargeVODictionary.h"
#include "data/tables/stage/StageRewardVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"

namespace content_check {
namespace {

using KV::Singleton;

// The special gift below the daily gifts.
constexpr std::int32_t AntiADGift = 1002;

std::string At(const char* file, const char* what, std::int32_t id) {
    return std::string(file) + ": " + what + " " + std::to_string(id);
}

std::set<std::string> AtlasSprites(const std::filesystem::path& file) {
    std::set<std::string> names;
    std::ifstream in(file);
    // A file that does not open stays a null value and text that does not parse becomes a
    // discarded one. Neither is an object, so both leave at the next test with an empty set and no
    // exception.
    const nlohmann::json doc = in ? nlohmann::json::parse(in, nullptr, false) : nlohmann::json();
    if (!doc.is_object() || !doc.contains("sprites") || !doc["sprites"].is_array()) return names;
    for (const auto& s : doc["sprites"])
        if (s.is_object()) names.insert(s.value("name", std::string()));
    return names;
}

class PageChecker {
public:
    PageChecker(const std::filesystem::path& resources, std::vector<std::string>& problems)
        : sprites_(AtlasSprites(resources / "Atlas" / "UIAtlas.atlas.json")), problems_(problems) {
        // An empty set is reported once here; Sprite then stays silent, or each picture would add
        // a line of its own.
        if (sprites_.empty()) Problem(resources.generic_string() + "/Atlas/UIAtlas.atlas.json: no sprite list");
    }

    // Daily gifts: what each item shows is what Take grants.
    void Gifts() {
        const auto& offers = Singleton<KV::RechargeVODictionary>::Dock();
        for (const auto& gift : offers.m_MapRechargeVO) {
            if (gift.Type != static_cast<std::int32_t>(KV::RechargeType::DailyGift) && gift.Type != AntiADGift) continue;
            const std::string at = At("Recharge.json", "gift", gift.ID);
            // Zero also passes the remainder test, so an empty list needs its own check. In a
            // broken list the positions of kind, count and offer cannot be relied on, hence the
            // whole gift is skipped.
            if (gift.Amount.empty() || gift.Amount.size() % 3 != 0) {
                Problem(at + ": " + std::to_string(gift.Amount.size()) +
                        " contents are not whole (kind, count, offer) triples");
                continue;
            }
            for (std::size_t i = 0; i < gift.Amount.size(); i += 3) {
                const std::int32_t kind = gift.Amount[i], count = gift.Amount[i + 1], ref = gift.Amount[i + 2];
                // Items are numbered from 1 in the lines: i = 3 is item 2.
                const std::string item = at + ", item " + std::to_string(i / 3 + 1);
                // GiftIcon indexes its array with the kind unchecked, so this range test has to
                // come first.
                if (kind < 1 || kind > 7) {
                    Problem(item + ": kind " + std::to_string(kind) + " is none of 1 to 7 and grants nothing");
                    continue;
                }
                Sprite(item, GiftIcon(kind));
                if (count <= 0) Problem(item + ": shows a count of " + std::to_string(count));
                // Coins and diamonds refer to no offer, so the item ends here and ref is not
                // looked up.
                if (kind <= 2) {
                    if (ref != 0) Problem(item + ": coins and diamonds name no offer, but " + std::to_string(ref));
                    continue;
                }
                const KV::RechargeVO* named = offers.GetRechargeVoByRechargeID(ref, gift.World, -1);
                if (!named) {
                    Problem(item + ": offer " + std::to_string(ref) + " does not resolve at world " +
                            std::to_string(gift.World));
                    continue;
                }
                if (kind == 3) Cards(item, count, *named);
                else Drops(item, kind, count, *named);
            }
        }
    }

    // Battle reward slots: the package options read their look from the icon number.
    void RewardIcons() {
        std::map<std::int32_t, std::map<std::int32_t, std::int32_t>> iconsByGroup;  // group -> icon -> record
        for (const auto& r : Singleton<KV::StageRewardVODictionary>::Dock().m_StageShopVOs) {
            const std::string at = At("StageReward.json", "reward slot", r.ID);
            // The first record of an icon is kept and handed back for later ones. Records 21 and
            // 22 of one group, both with icon 12, give a line at 22 that names 21; the same id met
            // again is no clash, nor is the same icon in another group.
            auto [it, fresh] = iconsByGroup[r.RewardGroup].emplace(r.Icon, r.ID);
            if (!fresh && it->second != r.ID)
                Problem(at + ": icon " + std::to_string(r.Icon) + " is also that of record " +
                        std::to_string(it->second) + " of group " + std::to_string(r.RewardGroup) +
                        "; the roll finds a slot's drop by its icon");
            const bool package = r.Type == 1 || (r.Type >= 3 && r.Type <= 6);
            if (!package) continue;
            if (r.Icon != -1 && (r.Icon < 11 || r.Icon > 15))
                Problem(at + ": the package's icon " + std::to_string(r.Icon) +
                        " is none of the reward page's icons 11 to 15 (or -1)");
        }
        for (const char* name : {"reward_icon_unit_hero", "reward_icon_unit_comp_hero", "reward_icon_unit",
                                 "reward_icon_unit_comp", "icon_Reward_Troops", "reward_icon_unit_study"})
            Sprite("the reward page's icon table", name);
    }

    // Descriptions the pages show under a name, and the pictures of run perks and
    // components.
    void Descriptions() {
        for (const auto& [magicId, entry] : Singleton<KV::MagicVODictionary>::Dock().m_MapIdMagicVO)
            for (const auto& [level, m] : entry.Levels) {
                const std::string at = At("Magic.json", "run perk", m.ID);
                NotTheName(at, m.Name, m.Describe);
                Sprite(at, "magic_" + std::to_string(m.Icon));
            }
        for (const auto& [id, c] : Singleton<KV::ComponentVODictionary>::Dock().m_MapComponentVO) {
            const std::string at = At("Component.json", "component", id);
            for (std::int32_t d : c.Describe) NotTheName(at, c.Name, d);
            Sprite(at, "comp" + std::to_string(c.Icon));
        }
        for (const auto& [id, u] : Singleton<KV::UnitVODictionary>::Dock().m_MapUnitVO)
            NotTheName(At("Unit.json", "unit", id), u.Name, u.Describe);
    }

private:
    static std::string GiftIcon(std::int32_t kind) {
        // Indexed by kind 1 to 7; the blank entry only fills index 0, and kinds 4 and 5 share a
        // picture.
        static const char* const names[] = {"", "icon_Coin", "icon_Diamond", "icon_Card", "icon_HeroFrag",
                                            "icon_HeroFrag", "icon_EquipFrag", "icon_Equip"};
        return names[kind];
    }

    // A card item hands out the referenced offer's cards: as many as it shows.
    void Cards(const std::string& item, std::int32_t count, const KV::RechargeVO& named) {
        // The offer's list opens with four card numbers; the first is the number of unit kinds and
        // the second the total of cards, which is what the item has to show.
        if (named.Amount.size() < 4 || named.Amount[0] <= 0) {
            Problem(item + ": offer " + std::to_string(named.RechargeID) + " rolls no unit cards");
            return;
        }
        if (named.Amount[1] != count)
            Problem(item + ": shows " + std::to_string(count) + " cards, but offer " + std::to_string(named.RechargeID) +
                    " hands out " + std::to_string(named.Amount[1]));
    }

    // A fragment or equipment item hands out the referenced offer's drops: only the
    // kind it shows, and as many as it shows whatever the roll.
    void Drops(const std::string& item, std::int32_t kind, std::int32_t count, const KV::RechargeVO& named) {
        const auto& drops = Singleton<KV::DropVODictionary>::Dock();
        // The sums the offer can reach so far, grown by one drop pair at a time. A drop worth 5
        // rolled twice gives {10}; a further drop worth 3 or 4 rolled once gives {13, 14}, and two
        // sums mean that the shown count cannot hold for every roll.
        std::set<std::int64_t> totals{0};
        bool any = false;
        // The pairs of drop and rolls follow the four card numbers; an unresolved drop or a pair
        // without rolls adds nothing.
        for (std::size_t i = 4; i + 1 < named.Amount.size(); i += 2) {
            const KV::DropVO* drop = drops.GetDropVOByID(named.Amount[i]);
            const std::int32_t rolls = named.Amount[i + 1];
            if (!drop || rolls <= 0) continue;
            // The distinct amounts one roll of this drop can yield, pooled over its groups.
            std::set<std::int64_t> each;
            for (const auto& group : drop->Detail) {
                const auto* details = drops.GetDropDetailVOByGroupID(group.GroupID);
                for (const auto& d : details ? *details : std::vector<KV::DropDetailVO>{}) {
                    const bool fits = ((kind == 4 || kind == 5) && d.RewardType == 15) ||
                                      (kind == 6 && d.RewardType >= 12 && d.RewardType <= 14) ||
                                      (kind == 7 && d.RewardType == 18);
                    if (!fits) {
                        Problem(item + ": shows " + GiftIcon(kind) + ", but drop " + std::to_string(drop->DropID) +
                                " can yield outcome " + std::to_string(d.ID) + " of reward type " +
                                std::to_string(d.RewardType));
                        continue;
                    }
                    any = true;
                    // Equipment counts as one piece per roll; its RewardValue is not taken as an
                    // amount.
                    each.insert(kind == 7 ? 1 : d.RewardValue);
                }
            }
            // Each sum is extended by each amount times the rolls, as if the rolls of a pair came
            // out alike. Amounts 3 and 4 rolled twice give 6 and 8 but not 7. The lowest and
            // highest sums are still right, and so is whether there is more than one, which is
            // what the test at the end uses.
            std::set<std::int64_t> next;
            for (std::int64_t t : totals)
                for (std::int64_t e : each) next.insert(t + e * rolls);
            // A pair without a fitting outcome leaves the sums as they are; taking over its empty
            // set would lose them and leave nothing to dereference at the end.
            if (!each.empty()) totals = std::move(next);
        }
        if (!any) {
            Problem(item + ": offer " + std::to_string(named.RechargeID) + " rolls no drops");
            return;
        }
        if (totals.size() != 1 || *totals.begin() != count)
            Problem(item + ": shows " + std::to_string(count) + ", but offer " + std::to_string(named.RechargeID) +
                    " can hand out " + std::to_string(*totals.begin()) +
                    (totals.size() > 1 ? " to " + std::to_string(*totals.rbegin()) : std::string()));
    }

    void NotTheName(const std::string& at, std::int32_t name, std::int32_t describe) {
        // An id of 0 is skipped, as is a text the language table does not hold: there is nothing
        // to compare.
        if (name == 0 || describe == 0) return;
        auto& language = Singleton<KV::LanguageVODictionary>::Dock();
        if (!language.m_MapLanguageVO) return;
        const auto n = language.m_MapLanguageVO->find(name);
        const auto d = language.m_MapLanguageVO->find(describe);
        if (n == language.m_MapLanguageVO->end() || d == language.m_MapLanguageVO->end()) return;
        // One language with equal texts is enough for a line, even when the other three differ.
        if (name == describe || n->second.CS == d->second.CS || n->second.CH == d->second.CH ||
            n->second.EN == d->second.EN || n->second.JP == d->second.JP)
            Problem(at + ": description " + std::to_string(describe) + " repeats the name " + std::to_string(name));
    }

    void Sprite(const std::string& at, const std::string& name) {
        if (!sprites_.empty() && !sprites_.count(name))
            Problem(at + ": sprite \"" + name + "\" is not in the UI atlas");
    }
    void Problem(std::string line) { problems_.push_back(std::move(line)); }

    std::set<std::string> sprites_;
    std::vector<std::string>& problems_;
};

} // namespace

void CheckPageContents(const std::filesystem::path& resources, std::vector<std::string>& problems) {
    PageChecker checker(resources, problems);
    checker.Gifts();
    checker.RewardIcons();
    checker.Descriptions();
}

} // namespace content_check
