#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/BattleForward.h"
#include "core/hub/ASingleton.h"
#include "progression/levels/EquipObj.h"
#include "progression/ProgressTable.h"

namespace KV {

class ICombatUnit;
enum class RecordType : std::int32_t;

// Every equipment item the player owns and the three slots (equip points 0 to 2) of
// each hero, kept in the table "Equip" (one row per item). It equips, composes three
// or more items into one of the next quality, decomposes items into records and
// raises item levels; compose and decompose refuse, with a reason and without
// changing anything, what they cannot do whole. Saving writes only what differs from
// the rows as they last reached the file. Main thread only.
class EquipSystem : public TSingleton<EquipSystem> {
public:
    using EquipObj = KV::EquipObj;
    using Item = std::shared_ptr<EquipObj>;
    using Slots = std::array<Item, 3>;

    EquipSystem();
    // Reads the table; rows of the older layout are written again in the current one.
    void OnInit() override;

    Item GetWeapon(std::uint64_t id) const;
    std::vector<Item> AllWeapons() const;
    // A new item (new id, [-1]) in the pool; not saved.
    Item PushNewWeapon(std::int32_t wid, std::int32_t quality, std::int32_t level);
    // Puts the item in the hero's slot of its equip point, taking the hero off the
    // item there; nothing when the hero or the item has no record or the hero does not
    // take its kind.
    void EquipHero(std::int32_t uid, const Item& weapon, bool needSave);
    void ReplaceHeroEquip(std::int32_t unit, const Item& from, const Item& to);
    void UnPlugEquip(std::int32_t uid, const Item& weapon);
    // The hero's slots, or none.
    const Slots* GetHeroWeaponedWeapons(std::int32_t uid) const;
    std::vector<Item> GetAllPartEquipObj(std::int32_t point, std::int32_t equipTy) const;
    std::vector<Item> GetAllPartEquipObj(std::int32_t point) const;
    // The pooled items of that equip point that a hero of the kinds `heroKinds` can put
    // on: their kind shares a bit with the hero's, the test EquipHero makes.
    std::vector<Item> GetWearableEquipObj(std::int32_t point, std::int32_t heroKinds) const;
    std::vector<Item> GetSameKindEquipObj(std::int32_t equipID, std::int32_t quality) const;
    std::vector<Item> GetAllEquipWorn(std::int32_t equipId) const;
    // At least 3 unworn items of one id and quality.
    static bool CanCompose(const std::vector<Item>& equips);

    // Why these items cannot be composed; empty when they can.
    std::string CombineRefusal(const std::vector<Item>& weaponObjs) const;
    // One item of the next quality at the sources' highest level, worn by every hero
    // that wore a source; the sources leave the pool; saved. None, with the reason
    // logged and nothing changed, when CombineRefusal has one.
    Item CombineEquip(const std::vector<Item>& weaponObjs);
    // Why the item cannot be decomposed; empty when it can.
    std::string DecomposeRefusal(const Item& equipObj) const;
    // Pays the records of the item's level row and takes the item out of the pool
    // (not saved). False, with the reason logged and nothing changed, on refusal.
    bool DecomposeEquip(const Item& equipObj);
    // Decomposes the items and writes the pool and the records in one save point, so
    // that an item is never found both paid out and still in the bag; the number of
    // items decomposed.
    std::size_t DecomposeAndSave(const std::vector<Item>& equipObjs);
    bool LevelUp(const Item& curShowEquipObj);
    // Pays the fragments and the coins of the item's level row and raises its level,
    // the payment and the level written in one save point. False, with nothing
    // changed, when the item cannot rise or the records fall short or refuse.
    bool PayAndLevelUp(const Item& equipObj);
    // Writes the changed items and deletes the rows of vanished ones.
    void Save();

    // Equipment rules: the edits of the level rows of the items the hero wears.
    void CurrentVO(std::int32_t unitID, UnitVO& unitVO) const;
    void CurrentBulletVO(std::int32_t unitID, BulletVO& vo) const;
    void CurrentSkillVO(std::int32_t unitID, SkillVO& vo) const;
    void CurrentBuffVO(std::int32_t unitID, BuffVO& vo) const;
    void CurrentBuffTriggerVO(std::int32_t unitID, BuffTriggerVO& vo) const;
    void CurrentUnitSkillVO(std::int32_t unitID, UnitSkillVO& vo) const;
    // The attribute pairs and buffs of the level rows of the items the hero wears.
    void EquipUnit(ICombatUnit& aUnit) const;

    // The record an item type code of a level row stands for (None for no record).
    static RecordType ConvertRecordTypeFromConfig(std::int32_t code);

    // Told each step of a rewrite of the table in the current layout.
    std::function<void(const std::string& step)> layoutStep;

private:
    using Key = std::uint64_t;
    // A row of the table that reads as an item, with its row id and its id's text.
    struct StoredItem {
        std::int64_t rowId = 0;
        std::string idText;
        EquipObj item;
    };
    // The items the rows give, each id once.
    struct Placed {
        std::vector<EquipObj> items;
        bool rewrite = false;     // a row is not in the text its item's saves write
        bool renumbered = false;  // rows were merged or an item took a new id
    };
    void Load();
    // Gives every item of `rows` one id: rows of one id and one equipment are merged
    // (the further one stays), another equipment under a taken id, or an id whose
    // text `keptIds` (the rows that do not read) holds, takes a new id.
    static Placed Place(const std::vector<StoredItem>& rows, const std::set<std::string>& keptIds);
    // Writes the table again from the pool and the rows that do not read, in one
    // transaction; false when it was left as it was.
    bool MigrateLayout(const std::vector<DataBase::Row>& unreadable);
    template <typename VO>
    void EditByItems(std::int32_t unitID, VO& vo) const;
    std::map<Key, EquipObj> Copies() const;
    static DataBase::Row RowOf(const EquipObj& item);

    std::map<Key, Item> WeaponPool;
    std::map<std::int32_t, Slots> HeroWeaponState;
    ProgressTable<Key, EquipObj> table;
};

} // namespace KV
