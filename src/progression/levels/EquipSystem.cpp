/*
 * Keeps the player's equipment in memory and in the "Equip" table. WeaponPool and HeroWeaponState
 * share the same item objects, and an item's ToHero has to agree with the slots, so wearing goes
 * through EquipHero and UnPlugEquip, which change both sides. Load fills pool and slots from the
 * table, settles ids held by several rows and only then lets the table be written. Composing,
 * DecomposeAndSave and PayAndLevelUp save by themselves, while the smaller steps leave that to
 * their caller. In battle, the level rows of a hero's worn items supply the functions that edit
 * its values.
 */
#include "progression/levels/EquipSystem.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <tuple>

#include "contracts/ICombatUnit.h"
#include "core/hub/IdGenerator.h"
#include "data/store/RecordCentre.h"
#include "data/store/RecordType.h"
#include "data/tables/item/EquipVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/levels/EquipTableLayout.h"
#include "progression/levels/FunctionGroups.h"

namespace KV {
namespace {

// Tells the progress table how to store an item: `row` gives the five values in column order, the
// key lambda gives the column name and value that find a row, and Equal decides whether a row has
// to be written again.
ProgressTable<std::uint64_t, EquipObj>::Layout Layout(DataBase::Row (*row)(const EquipObj&)) {
    return {EquipTableLayout::TableName,
            {"IID", "WID", "QT", "LV", "PHREO"},
            {"string", "int", "int", "int", "string"},
            row,
            [](const std::uint64_t& id) { return DataBase::Row{"IID", std::to_string(id)}; },
            [](const EquipObj& a, const EquipObj& b) { return a.Equal(&b); }};
}

// The whole text has to be one number that fits 64 bits: "12a", "-3" and an empty text give none.
// "007" does parse, as 7; Place later notices that the stored text differs from "7" and asks for a
// rewrite.
std::optional<std::uint64_t> ParseId(const std::string& text) {
    std::uint64_t id = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return id;
}

// The hero ids of a PHREO text; none when a piece is not a number.
std::optional<std::vector<std::int32_t>> ParseHeroes(const std::string& text) {
    std::vector<std::int32_t> heroes;
    // An item taken off is stored as an empty text, so this is a valid empty list and not a
    // failure.
    if (text.empty()) return heroes;
    std::size_t from = 0;
    for (;;) {
        const std::size_t bar = text.find('|', from);
        const std::string piece = text.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        std::int32_t id = 0;
        auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        // An empty piece refuses the whole text, so "3||7" and "3|" give none, while "3|7" gives
        // [3, 7] and "-1" gives the new mark.
        if (piece.empty() || ec != std::errc() || end != piece.data() + piece.size()) return std::nullopt;
        heroes.push_back(id);
        if (bar == std::string::npos) return heroes;
        from = bar + 1;
    }
}

} // namespace

EquipSystem::EquipSystem() : table(Layout(&EquipSystem::RowOf)) {}

// The order has to match the columns named in Layout. MigrateLayout uses the same rows for a
// rewrite of the whole table.
DataBase::Row EquipSystem::RowOf(const EquipObj& item) {
    return {std::to_string(item.InstanceID), std::to_string(item.EquipID), std::to_string(item.Quality),
            std::to_string(item.Level), item.HeroText()};
}

void EquipSystem::OnInit() {
    ASingleton::OnInit();
    Load();
}

// ---------------------------------------------------------------- loading

void EquipSystem::Load() {
    WeaponPool.clear();
    HeroWeaponState.clear();
    // Clears the readable mark as well, so a save does nothing until this load calls Read.
    table.Reset();
    DataBase& db = Singleton<DataBase>::Dock();
    bool oldLayout = false;
    std::vector<StoredItem> readable;
    std::vector<DataBase::Row> unreadable;
    try {
        // A missing table is created empty and may be written at once, since there are no rows to
        // compare with or to lose.
        if (!db.IsExitTable(EquipTableLayout::TableName)) {
            EquipTableLayout::Create(db);
            table.Read();
            return;
        }
        for (const auto& row : db.SelectFullTableData(EquipTableLayout::TableName)) {
            // Value 0 is the table's own row number and values 1..5 are IID, WID, QT, LV and
            // PHREO, hence the need for at least six.
            std::optional<std::uint64_t> id = row.size() > 5 ? ParseId(row[1].AsText()) : std::nullopt;
            std::optional<std::int32_t> wid, quality, level;
            std::optional<std::vector<std::int32_t>> heroes;
            if (id) {
                wid = row[2].ToInt32();
                quality = row[3].ToInt32();
                level = row[4].ToInt32();
                if (row[5].kind == DbValue::Kind::Integer) {
                    // The older layout: one hero id.
                    if (auto hero = row[5].ToInt32()) heroes = std::vector<std::int32_t>{*hero};
                    oldLayout = true;
                } else {
                    heroes = ParseHeroes(row[5].AsText());
                }
            }
            if (!id || !wid || !quality || !level || !heroes) {
                engine::log::Error("EquipSystem: table \"Equip\" row {} is not an item; kept as it is",
                                   row.empty() ? 0 : row[0].integer);
                // Values 1..5 are carried as text and padded to five, so that a rewrite of the
                // table puts the row back instead of losing it.
                DataBase::Row kept;
                for (std::size_t i = 1; i < row.size() && i <= 5; ++i) kept.push_back(row[i].AsText());
                kept.resize(5);
                unreadable.push_back(std::move(kept));
                continue;
            }
            StoredItem stored{row[0].integer, row[1].AsText(), EquipObj()};
            stored.item.InstanceID = *id;
            stored.item.EquipID = *wid;
            stored.item.Quality = *quality;
            stored.item.Level = *level;
            stored.item.ToHero = *heroes;
            readable.push_back(std::move(stored));
        }
    } catch (const std::exception& e) {
        // Rows read before the failure are dropped with the local lists, so pool and slots stay
        // empty. Without the readable mark, saves return before they write.
        table.Reset();
        engine::log::Error("EquipSystem: cannot read table \"Equip\": {}; the items are not written in this run",
                           e.what());
        return;
    }
    // Ids of rows that did not read stay taken: an item given one of them would share its key with
    // a row that is only being preserved.
    std::set<std::string> keptIds;
    for (const DataBase::Row& row : unreadable) keptIds.insert(row[0].Text());
    const Placed placed = Place(readable, keptIds);
    for (const EquipObj& item : placed.items) {
        auto made = std::make_shared<EquipObj>(item);
        // Fills the slots from the stored wearers. When two items claim the same slot of one hero,
        // the later one takes it and the earlier one loses that hero. A hero that EquipHero
        // refuses stays in ToHero without a slot.
        for (std::int32_t hero : made->ToHero) EquipHero(hero, made, false);
        WeaponPool.emplace(made->InstanceID, made);
    }
    // What the file holds, for the saves to compare with: each row under its item's id.
    if (!placed.renumbered)
        for (const StoredItem& stored : readable) table.Stored(stored.item.InstanceID, stored.item);
    // Comes after the stored copies are in place; they let the next save write just the
    // differences, such as a wearer lost while the slots were filled.
    table.Read();
    // Renumbering brings a rewrite with it, because a new id never matches the id text of the row
    // it came from. If the rewrite fails without renumbering, the copies registered above still
    // serve the later saves.
    if (!oldLayout && !placed.rewrite) return;
    if (MigrateLayout(unreadable) || !placed.renumbered) return;
    // The saves of an item would not find its row, or find a row of another item.
    table.Reset();
    engine::log::Error("EquipSystem: table \"Equip\" holds one item id in several rows and could not be written "
                       "again; the items are not written in this run");
}

// Gives each item an id of its own and reports whether the file has to follow. Say id 7 is held by
// equipment 100 at quality 2 level 5, equipment 100 at quality 3 level 1, and equipment 200. The
// second row stays as item 7, the first is dropped as its duplicate, and equipment 200 becomes an
// item with a new id.
EquipSystem::Placed EquipSystem::Place(const std::vector<StoredItem>& rows, const std::set<std::string>& keptIds) {
    Placed placed;
    // The rows of each item id, in table order.
    std::map<Key, std::vector<const StoredItem*>> byId;
    for (const StoredItem& row : rows) byId[row.item.InstanceID].push_back(&row);
    std::set<Key> used;
    // Every id of the table is entered before the first new one is drawn; otherwise a new id could
    // meet that of a group handled later.
    for (const auto& [id, group] : byId) used.insert(id);
    for (const auto& [id, group] : byId) {
        // Rows of one equipment under one id are one item stored twice: the row of the
        // higher quality and level stays (the row under the id's own text, which its
        // saves write, when they are equal).
        std::vector<const StoredItem*> kinds;
        // Leaves one row per equipment in `kinds`, at the place where that equipment first
        // appeared, so the first equipment listed is the one that may keep the id.
        for (const StoredItem* row : group) {
            auto same = std::find_if(kinds.begin(), kinds.end(),
                                     [row](const StoredItem* k) { return k->item.EquipID == row->item.EquipID; });
            if (same == kinds.end()) {
                kinds.push_back(row);
                continue;
            }
            const StoredItem* kept = *same;
            // Tuples compare from the left, so quality 3 level 1 beats quality 2 level 9. On a
            // full tie the earlier row stays, because the test below is strict.
            const auto rank = [id = id](const StoredItem* r) {
                return std::make_tuple(r->item.Quality, r->item.Level, r->idText == std::to_string(id));
            };
            // After the swap `kept` is the winner and `row` the loser, which the warning below
            // relies on.
            if (rank(row) > rank(kept)) std::swap(kept, row);
            *same = kept;
            placed.rewrite = placed.renumbered = true;
            engine::log::Warning("EquipSystem: table \"Equip\" rows {} and {} hold one item {} (equipment {}); row "
                                 "{} (quality {}, level {}) stays, row {} (quality {}, level {}) is dropped",
                                 std::min(kept->rowId, row->rowId), std::max(kept->rowId, row->rowId), id,
                                 kept->item.EquipID, kept->rowId, kept->item.Quality, kept->item.Level, row->rowId,
                                 row->item.Quality, row->item.Level);
        }
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            EquipObj item = kinds[i]->item;
            // Another equipment under the same id, or an id whose own text a row that
            // does not read holds, is another item: it takes a new id.
            if (i > 0 || keptIds.count(std::to_string(id))) {
                // Draws again until the id is neither used by an item of the table nor held as
                // text by a preserved row.
                do {
                    item.InstanceID = IdGenerator::GetGuidULong();
                } while (used.count(item.InstanceID) || keptIds.count(std::to_string(item.InstanceID)));
                used.insert(item.InstanceID);
                placed.renumbered = true;
                engine::log::Warning("EquipSystem: table \"Equip\" row {} holds item {}, an id another row holds; it "
                                     "is item {} from now on",
                                     kinds[i]->rowId, id, item.InstanceID);
            }
            // True for a renumbered item, and also for an id stored in another spelling such as
            // "007": saves look for "7" and would miss that row.
            if (kinds[i]->idText != std::to_string(item.InstanceID)) placed.rewrite = true;
            placed.items.push_back(std::move(item));
        }
    }
    return placed;
}

// Writes the table anew from the pool as it stands after loading, followed by the rows that did
// not read. Once that succeeds, the stored copies are replaced by the same items, so the next save
// finds no difference. On failure the copies are left as they were.
bool EquipSystem::MigrateLayout(const std::vector<DataBase::Row>& unreadable) {
    std::vector<DataBase::Row> rows;
    const std::map<Key, EquipObj> items = Copies();
    for (const auto& [id, item] : items) rows.push_back(RowOf(item));
    rows.insert(rows.end(), unreadable.begin(), unreadable.end());
    if (!EquipTableLayout::Rewrite(Singleton<DataBase>::Dock(), std::move(rows), layoutStep)) return false;
    table.StoredAll(items);
    engine::log::Info("EquipSystem: table \"Equip\" written again in the current layout ({} items)", items.size());
    return true;
}

// ---------------------------------------------------------------- pool and slots

EquipSystem::Item EquipSystem::GetWeapon(std::uint64_t id) const {
    auto it = WeaponPool.find(id);
    return it == WeaponPool.end() ? nullptr : it->second;
}

std::vector<EquipSystem::Item> EquipSystem::AllWeapons() const {
    std::vector<Item> all;
    for (const auto& [id, item] : WeaponPool) all.push_back(item);
    return all;
}

// Adds an unsaved item to the pool; the caller has to call Save. The id is drawn until the pool
// does not hold it, since emplace would otherwise leave the old item in place and the new one
// outside the pool.
EquipSystem::Item EquipSystem::PushNewWeapon(std::int32_t wid, std::int32_t quality, std::int32_t level) {
    auto item = std::make_shared<EquipObj>();
    do {
        item->InstanceID = IdGenerator::GetGuidULong();
    } while (WeaponPool.count(item->InstanceID));
    item->EquipID = wid;
    item->Quality = quality;
    item->Level = level;
    item->ToHero = {EquipObj::NewMark};
    WeaponPool.emplace(item->InstanceID, item);
    return item;
}

void EquipSystem::EquipHero(std::int32_t uid, const Item& weapon, bool needSave) {
    // Loading and composing pass on whole ToHero lists, in which the new mark can stand among the
    // hero ids.
    if (uid == EquipObj::NewMark || !weapon) return;
    const EquipVO* vo = weapon->GetVO();
    const UnitVO hero = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(uid);
    // The equipment types are bit sets and one shared bit is enough: an item of type 6 fits a hero
    // of type 2 but not one of type 1.
    if (!vo || hero.ID == 0 || (vo->EquipType & hero.EquipType) == 0) return;
    // The point indexes the slots below, so a value outside 0..2 has to be stopped before that.
    if (vo->EquipPoint < 0 || vo->EquipPoint > 2) {
        engine::log::Error("EquipSystem: equipment {} quality {} has the equip point {}; not worn", weapon->EquipID,
                           weapon->Quality, vo->EquipPoint);
        return;
    }
    Slots& slots = HeroWeaponState[uid];
    Item& slot = slots[static_cast<std::size_t>(vo->EquipPoint)];
    // The former item loses this hero before the slot is overwritten, or it would go on counting
    // as worn. If the slot already holds `weapon` itself, PlugTo puts the hero back.
    if (slot) slot->UnWeapon(uid);
    slot = weapon;
    weapon->PlugTo(uid);
    // Callers that equip several heroes in a row pass false and save once at the end.
    if (needSave) Save();
}

void EquipSystem::ReplaceHeroEquip(std::int32_t unit, const Item& from, const Item& to) {
    // `from` is not unplugged directly: EquipHero takes the hero off whatever sits in the slot
    // that `to` needs, so `from` comes off when it sits in that slot. A refused `to` leaves `from`
    // on.
    if (from && from->IsPlugToWeapon(unit)) EquipHero(unit, to, true);
}

void EquipSystem::UnPlugEquip(std::int32_t uid, const Item& weapon) {
    if (!weapon) return;
    const EquipVO* vo = weapon->GetVO();
    auto it = HeroWeaponState.find(uid);
    if (!vo || it == HeroWeaponState.end() || vo->EquipPoint < 0 || vo->EquipPoint > 2) return;
    Item& slot = it->second[static_cast<std::size_t>(vo->EquipPoint)];
    // Compares the objects, not their values: an equal item of the same kind in the slot is not
    // the one to take off.
    if (slot != weapon) return;
    // Both sides are cleared together. The list ends up without the hero and without the new mark,
    // so an item taken off does not become new again. Saving is left to the caller.
    weapon->UnWeapon(uid);
    slot.reset();
}

const EquipSystem::Slots* EquipSystem::GetHeroWeaponedWeapons(std::int32_t uid) const {
    auto it = HeroWeaponState.find(uid);
    // Null means the hero has had no item in a slot since loading; one who took everything off
    // still has an entry, with empty slots.
    return it == HeroWeaponState.end() ? nullptr : &it->second;
}

std::vector<EquipSystem::Item> EquipSystem::GetAllPartEquipObj(std::int32_t point, std::int32_t equipTy) const {
    std::vector<Item> out;
    // Here the type has to be equal, whereas GetWearableEquipObj accepts a shared bit: for the
    // value 2, an item of type 6 is left out here and included there.
    for (const auto& [id, item] : WeaponPool)
        if (const EquipVO* vo = item->GetVO(); vo && vo->EquipPoint == point && vo->EquipType == equipTy)
            out.push_back(item);
    return out;
}

std::vector<EquipSystem::Item> EquipSystem::GetWearableEquipObj(std::int32_t point, std::int32_t heroKinds) const {
    std::vector<Item> out;
    for (const auto& [id, item] : WeaponPool)
        if (const EquipVO* vo = item->GetVO(); vo && vo->EquipPoint == point && (vo->EquipType & heroKinds) != 0)
            out.push_back(item);
    return out;
}

std::vector<EquipSystem::Item> EquipSystem::GetAllPartEquipObj(std::int32_t point) const {
    std::vector<Item> out;
    for (const auto& [id, item] : WeaponPool)
        if (const EquipVO* vo = item->GetVO(); vo && vo->EquipPoint == point) out.push_back(item);
    return out;
}

std::vector<EquipSystem::Item> EquipSystem::GetSameKindEquipObj(std::int32_t equipID, std::int32_t quality) const {
    std::vector<Item> out;
    for (const auto& [id, item] : WeaponPool)
        if (item->EquipID == equipID && item->Quality == quality) out.push_back(item);
    return out;
}

std::vector<EquipSystem::Item> EquipSystem::GetAllEquipWorn(std::int32_t equipId) const {
    std::vector<Item> out;
    for (const auto& [id, item] : WeaponPool)
        if (item->EquipID == equipId && item->isEquipped()) out.push_back(item);
    return out;
}

// ---------------------------------------------------------------- compose and decompose

bool EquipSystem::CanCompose(const std::vector<Item>& equips) {
    // Counts per equipment and quality. New items count as unworn, because isEquipped is false for
    // them. This is a hint and not the full test: CombineRefusal also looks for a next quality,
    // and it does accept worn items.
    std::map<std::pair<std::int32_t, std::int32_t>, int> unworn;
    for (const Item& item : equips)
        if (item && !item->isEquipped() && ++unworn[{item->EquipID, item->Quality}] >= 3) return true;
    return false;
}

std::string EquipSystem::CombineRefusal(const std::vector<Item>& weaponObjs) const {
    if (weaponObjs.size() < 3) return "fewer than 3 items";
    std::set<std::uint64_t> seen;
    const Item& first = weaponObjs.front();
    for (const Item& item : weaponObjs) {
        // Compares the pointer as well as the id, so a copy of an item, or one already removed
        // from the pool, is refused. As the first item passes here before the others, `first` is
        // not null further on.
        if (!item || GetWeapon(item->InstanceID) != item) return "an item is not in the bag";
        // One item listed three times would otherwise pay for a whole composition.
        if (!seen.insert(item->InstanceID).second) return "item " + std::to_string(item->InstanceID) + " is listed twice";
        if (!first || item->EquipID != first->EquipID || item->Quality != first->Quality)
            return "the items differ in equipment or quality";
    }
    if (!first->GetVO()) return "equipment " + std::to_string(first->EquipID) + " has no record";
    // The result is one quality up: items of quality 2 need a record of the same equipment at
    // quality 3.
    const EquipVO* next =
        Singleton<EquipVODictionary>::Dock().GetBuffInfoByWeaponIDQuality(first->EquipID, first->Quality + 1);
    if (!next) return "equipment " + std::to_string(first->EquipID) + " has no quality above " +
                      std::to_string(first->Quality);
    // The heroes wearing a source move to the new item, so each has to take it.
    const UnitVODictionary& units = Singleton<UnitVODictionary>::Dock();
    for (const auto& [hero, slots] : HeroWeaponState)
        for (const Item& slot : slots)
            if (slot && seen.count(slot->InstanceID) && (units.GetUnitVOByID(hero).EquipType & next->EquipType) == 0)
                return "hero " + std::to_string(hero) + " cannot wear the composed item";
    return {};
}

EquipSystem::Item EquipSystem::CombineEquip(const std::vector<Item>& weaponObjs) {
    if (const std::string why = CombineRefusal(weaponObjs); !why.empty()) {
        engine::log::Warning("EquipSystem: compose refused: {}", why);
        return nullptr;
    }
    // The new item inherits the highest level and all wearers, each listed once: levels 4, 7 and 2
    // give level 7. Items beyond the third are used up too, for the same single result.
    std::vector<std::int32_t> heroes;
    std::int32_t level = 0;
    for (const Item& item : weaponObjs) {
        level = std::max(level, item->Level);
        for (std::int32_t hero : item->ToHero)
            if (std::find(heroes.begin(), heroes.end(), hero) == heroes.end()) heroes.push_back(hero);
    }
    const Item& first = weaponObjs.front();
    // Made while the sources are still in the pool, so that its id cannot repeat one of theirs.
    Item made = PushNewWeapon(first->EquipID, first->Quality + 1, level);
    for (const Item& item : weaponObjs) {
        // Runs over a copy of the list, because UnPlugEquip erases from ToHero while the loop is
        // going.
        for (std::int32_t hero : std::vector<std::int32_t>(item->ToHero)) UnPlugEquip(hero, item);
        WeaponPool.erase(item->InstanceID);
    }
    // The slots were emptied above, so the heroes can take the new item. If no hero wore a source,
    // it keeps the new mark.
    for (std::int32_t hero : heroes) EquipHero(hero, made, false);
    // A single save removes the rows of the sources and adds that of the result.
    Save();
    return made;
}

std::string EquipSystem::DecomposeRefusal(const Item& equipObj) const {
    if (!equipObj || GetWeapon(equipObj->InstanceID) != equipObj) return "the item is not in the bag";
    if (equipObj->isEquipped()) return "the item is worn by hero " + std::to_string(equipObj->ToHero.front());
    // Looks at the slots too, not just at ToHero: an item erased from the pool while a slot still
    // held it would go on giving its bonuses.
    for (const auto& [hero, slots] : HeroWeaponState)
        for (const Item& slot : slots)
            if (slot == equipObj) return "the item is in a slot of hero " + std::to_string(hero);
    const LevelVO& row = equipObj->GetLevelData();
    if (row.DecomposeTypes.empty()) return "its level row yields nothing";
    // DecomposeEquip reads both lists with one index. Lengths and types are settled here, before
    // the first payment is made.
    if (row.DecomposeTypes.size() != row.DecomposeValues.size()) return "its level row lists types and amounts of different lengths";
    for (std::int32_t code : row.DecomposeTypes)
        if (ConvertRecordTypeFromConfig(code) == RecordType::None)
            return "its level row yields the item type " + std::to_string(code) + ", which is no record";
    return {};
}

bool EquipSystem::DecomposeEquip(const Item& equipObj) {
    if (const std::string why = DecomposeRefusal(equipObj); !why.empty()) {
        engine::log::Warning("EquipSystem: decompose refused: {}", why);
        return false;
    }
    const LevelVO& row = equipObj->GetLevelData();
    for (std::size_t i = 0; i < row.DecomposeTypes.size(); ++i) {
        const RecordType type = ConvertRecordTypeFromConfig(row.DecomposeTypes[i]);
        // A yield takes nothing away: a negative amount in the table is not paid.
        if (row.DecomposeValues[i] < 0) {
            engine::log::Warning("EquipSystem: decompose of item {} skips the negative amount {} of item type {}",
                                 equipObj->InstanceID, row.DecomposeValues[i], row.DecomposeTypes[i]);
            continue;
        }
        // Pays one yield after another. With types 3 and 12 and amounts 100 and 5, a refusal of
        // the 5 fragments takes the 100 coins back and the item stays in the pool.
        if (RecordCentre::GetRecord(type, row.DecomposeValues[i], 0)) continue;
        // A record that takes nothing more: what was paid goes back.
        for (std::size_t j = 0; j < i; ++j)
            if (row.DecomposeValues[j] >= 0)
                RecordCentre::ConsumeRecord(ConvertRecordTypeFromConfig(row.DecomposeTypes[j]), row.DecomposeValues[j], 0);
        engine::log::Warning("EquipSystem: decompose refused: record {} takes no {} more",
                             static_cast<int>(type), row.DecomposeValues[i]);
        return false;
    }
    // The item leaves the pool only after all yields are paid. Neither the pool nor the records
    // are saved here; DecomposeAndSave does both.
    WeaponPool.erase(equipObj->InstanceID);
    return true;
}

std::size_t EquipSystem::DecomposeAndSave(const std::vector<Item>& equipObjs) {
    // Spans both saves below, so that the removed items and the records they paid into belong to
    // one save point.
    DataBase::SavePoint point("equipment decompose");
    std::size_t done = 0;
    // A refused item is skipped and the rest go on. An item listed twice pays once, since by the
    // second time it has left the pool.
    for (const Item& item : equipObjs)
        if (DecomposeEquip(item)) ++done;
    Save();
    RecordCentre::Save();
    return done;
}

// Raises the level without paying or saving; PayAndLevelUp wraps it with both.
bool EquipSystem::LevelUp(const Item& curShowEquipObj) {
    if (!curShowEquipObj || !curShowEquipObj->CanBeLevelUp()) return false;
    curShowEquipObj->LevelUp();
    return true;
}

bool EquipSystem::PayAndLevelUp(const Item& equipObj) {
    if (!equipObj || !equipObj->CanBeLevelUp()) return false;
    // The costs of the level the item has now.
    const LevelVO row = equipObj->GetLevelData();
    const RecordType fragment = ConvertRecordTypeFromConfig(row.CardType);
    // CanBeLevelUp finds the fragment record by card type plus one, while the payment below takes
    // from the converted type, so the balance of that record is checked here.
    if (RecordCentre::CheckRecord(fragment, 0) < row.Card || RecordCentre::CheckRecord(RecordType::Coin, 0) < row.Coin)
        return false;
    const std::int32_t before = equipObj->Level;
    DataBase::SavePoint point("weapon level-up");
    if (!LevelUp(equipObj)) return false;
    // A payment the records refuse takes the level back.
    if (!RecordCentre::ConsumeRecord(fragment, row.Card, 0, 0.5f)) {
        engine::log::Warning("EquipSystem: the {} fragments of a level-up were refused; level kept at {}", row.Card,
                             before);
        equipObj->Level = before;
        return false;
    }
    if (!RecordCentre::ConsumeRecord(RecordType::Coin, row.Coin, 0, 0.5f)) {
        engine::log::Warning("EquipSystem: the {} coins of a level-up were refused; level kept at {}", row.Coin, before);
        // The fragments were already taken when the coins are refused, so they are given back
        // along with the level.
        RecordCentre::GetRecord(fragment, row.Card, 0, 0.f);
        equipObj->Level = before;
        return false;
    }
    Save();
    RecordCentre::Save();
    return true;
}

// Maps the item codes of the level tables to records. A code without a case gives None, which
// makes DecomposeRefusal refuse the item, so a new yield type needs a case here first.
RecordType EquipSystem::ConvertRecordTypeFromConfig(std::int32_t code) {
    switch (code) {
    case 2: return RecordType::BattleStar;
    case 3: return RecordType::Coin;
    case 5: return RecordType::Key;
    case 8: return RecordType::Physical;
    case 9: return RecordType::Diamond;
    case 12: return RecordType::EquipFrag0;
    case 13: return RecordType::EquipFrag1;
    case 14: return RecordType::EquipFrag2;
    case 15: return RecordType::HeroFrag;
    case 16: return RecordType::BattleMilitaryPermission;
    default: return RecordType::None;
    }
}

// ---------------------------------------------------------------- saving

std::map<EquipSystem::Key, EquipObj> EquipSystem::Copies() const {
    // Copies values, not pointers: the progress table keeps them to compare with later, and a
    // shared object would change along with the item and never look different.
    std::map<Key, EquipObj> copies;
    for (const auto& [id, item] : WeaponPool) copies.emplace(id, *item);
    return copies;
}

// Does nothing while the table is not readable. Otherwise it writes changed items and deletes the
// rows of those gone from the pool.
void EquipSystem::Save() { table.Save(Copies()); }

// ---------------------------------------------------------------- bonuses

template <typename VO>
void EquipSystem::EditByItems(std::int32_t unitID, VO& vo) const {
    // The edits of the worn items add up on the same `vo`, in slot order, each taken from the row
    // of the item's present level. A hero without slots leaves `vo` as it came.
    const Slots* slots = GetHeroWeaponedWeapons(unitID);
    if (!slots) return;
    for (const Item& item : *slots)
        if (item) FunctionGroups::Edit(item->GetLevelData().Function, vo);
}

void EquipSystem::CurrentVO(std::int32_t unitID, UnitVO& unitVO) const { EditByItems(unitID, unitVO); }
void EquipSystem::CurrentBulletVO(std::int32_t unitID, BulletVO& vo) const { EditByItems(unitID, vo); }
void EquipSystem::CurrentSkillVO(std::int32_t unitID, SkillVO& vo) const { EditByItems(unitID, vo); }
void EquipSystem::CurrentBuffVO(std::int32_t unitID, BuffVO& vo) const { EditByItems(unitID, vo); }
void EquipSystem::CurrentBuffTriggerVO(std::int32_t unitID, BuffTriggerVO& vo) const { EditByItems(unitID, vo); }
void EquipSystem::CurrentUnitSkillVO(std::int32_t unitID, UnitSkillVO& vo) const { EditByItems(unitID, vo); }

// The counterpart of the edits above for a unit in battle: the same functions are granted to the
// unit itself, whose record id serves as the hero id.
void EquipSystem::EquipUnit(ICombatUnit& aUnit) const {
    const Slots* slots = GetHeroWeaponedWeapons(aUnit.VO().ID);
    if (!slots) return;
    for (const Item& item : *slots)
        if (item) FunctionGroups::Grant(item->GetLevelData().Function, aUnit);
}

} // namespace KV
