// The stored rows of the lobby's progress tables, read against the shipped content:
// "LevelUp" (unit levels), "Equip" (equipment items), "Farming" (the farm's barn and,
// in the save, its harvest time) and "Gift" (lobby offers). The first byte picks the
// table (and for "Equip" whether it has the older layout, a hero id column of
// integers); each further line is a row, its cells split by "|". For "Farming" the
// first line is the save's harvest time text instead.
//
// A start of the game reads the table: every row that reads gives its entry as stored,
// every row that does not is named in an error line and skipped (or kept as it is),
// and nothing is read from rows that are not there; rows of one item id are merged or
// renumbered so that each item has one row under its own id. The start's entries are saved and
// the next start must read exactly the same entries.
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/SaveObject.h"
#include "engine/core/Log.h"
#include "engine/core/WallClock.h"
#include "fuzz/FuzzSupport.h"
#include "progression/levels/EquipSystem.h"
#include "progression/levels/EquipTableLayout.h"
#include "progression/levels/LevelSystem.h"
#include "progression/lobby/Farming.h"
#include "progression/lobby/Gift.h"

using namespace KV;

namespace {

using Cells = std::vector<std::string>;

// Writes the rows into a new table; false when the table's key index refuses them
// (two rows of one key).
bool Store(DataBase& db, const std::string& table, const std::vector<std::string>& columns,
           const std::vector<std::string>& types, const std::vector<Cells>& rows) {
    db.CreateTable(table, columns, types);
    std::vector<DataBase::Row> written;
    for (const Cells& row : rows) written.emplace_back(row.begin(), row.end());
    try {
        if (!written.empty()) db.InsertBatchValues(table, written);
    } catch (const DbError&) {
        return false;
    }
    return true;
}

// The table's rows as the store hands them to a loader (row id first).
DbRows Stored(DataBase& db, const std::string& table) { return db.SelectFullTableData(table); }

// Whether cells 1..n of a stored row all read as whole numbers of 32 bits.
bool Whole(const std::vector<DbValue>& row, std::size_t n) {
    if (row.size() <= n) return false;
    for (std::size_t i = 1; i <= n; ++i)
        if (!row[i].ToInt32()) return false;
    return true;
}

std::int32_t Int(const DbValue& v) { return *v.ToInt32(); }

std::string RowText(const std::vector<DbValue>& row) {
    std::string text;
    for (std::size_t i = 1; i < row.size(); ++i) text += (i > 1 ? "|" : "") + row[i].AsText();
    return text;
}

void Errors(const engine::log::Capture& log, const std::string& text, std::size_t expected, const std::string& what) {
    const auto found = static_cast<std::size_t>(log.Count(text));
    fuzz::Check(found == expected, what + ": " + std::to_string(expected) + " rows do not read but " +
                                       std::to_string(found) + " lines say \"" + text + "\"");
}

// ---------------------------------------------------------------- LevelUp

using Levels = std::map<LevelSystem::Key, std::tuple<std::int32_t, std::int32_t, std::int32_t>>;

Levels LevelEntries() {
    Levels out;
    LevelSystem& levels = Singleton<LevelSystem>::Dock();
    for (std::int32_t type : {LevelStruct::UnitLevel, LevelStruct::EvolutionLevel})
        for (const LevelStruct* e : levels.GetLevelUpList(type))
            out[{e->UnitId, e->Type}] = {e->Level, e->Card, e->Lock};
    return out;
}

// The units' entries a start over an empty table makes (once per process).
const std::set<LevelSystem::Key>& EmptyStart() {
    static const std::set<LevelSystem::Key> keys = [] {
        DataBase& db = Singleton<DataBase>::Dock();
        if (db.IsExitTable(LevelSystem::TableName)) db.DeleteTable(LevelSystem::TableName);
        fuzz::RestartServices();
        Singleton<LevelSystem>::Dock().Active();
        std::set<LevelSystem::Key> made;
        for (const auto& [key, entry] : LevelEntries()) made.insert(key);
        db.DeleteTable(LevelSystem::TableName);
        fuzz::RestartServices();
        return made;
    }();
    return keys;
}

void LevelUpRows(DataBase& db, std::string_view text) {
    const std::set<LevelSystem::Key>& units = EmptyStart();
    const std::string& table = LevelSystem::TableName;
    if (!Store(db, table, {"UnitId", "Type", "Level", "Card", "Lock"}, {"int", "int", "int", "int", "int"},
               fuzz::BarRows(text, 5)))
        return;
    const DbRows rows = Stored(db, table);

    engine::log::Capture log;
    Singleton<LevelSystem>::Dock().Active();
    const Levels first = LevelEntries();
    std::size_t unreadable = 0;
    for (const auto& row : rows) {
        if (!Whole(row, 5)) {
            ++unreadable;
            continue;
        }
        const LevelSystem::Key key{Int(row[1]), Int(row[2])};
        auto entry = first.find(key);
        if (!units.count(key)) {
            fuzz::Check(entry == first.end(), "LevelUp: the row \"" + RowText(row) + "\" of no unit's levels was read");
            continue;
        }
        fuzz::Check(entry != first.end(), "LevelUp: the entry of row \"" + RowText(row) + "\" is missing");
        const auto stored = std::make_tuple(Int(row[3]), Int(row[4]), Int(row[5]));
        // A hero stored unlocked at evolution level 1 without its cards is locked again.
        const bool repaired = key.second == LevelStruct::EvolutionLevel && stored == std::make_tuple(1, 0, 0);
        fuzz::Check(entry->second == stored || repaired, "LevelUp: row \"" + RowText(row) + "\" was not read as stored");
    }
    Errors(log, "is not a level entry; skipped", unreadable, "LevelUp");
    // Every unit of the content has its entries whatever the table held, and no other.
    std::set<LevelSystem::Key> keys;
    for (const auto& [key, entry] : first) keys.insert(key);
    fuzz::Check(keys == units, "LevelUp: the start did not give exactly the content's units their entries");

    Singleton<LevelSystem>::Dock().Save();
    fuzz::RestartServices();
    Singleton<LevelSystem>::Dock().Active();
    fuzz::Check(LevelEntries() == first, "LevelUp: saved and read again by the next start differs");
}

// ---------------------------------------------------------------- Equip

using Items = std::map<std::uint64_t, std::tuple<std::int32_t, std::int32_t, std::int32_t, std::set<std::int32_t>>>;

Items EquipItems() {
    Items out;
    for (const auto& item : Singleton<EquipSystem>::Dock().AllWeapons())
        out[item->InstanceID] = {item->EquipID, item->Quality, item->Level,
                                 std::set<std::int32_t>(item->ToHero.begin(), item->ToHero.end())};
    return out;
}

void EquipRows(DataBase& db, std::string_view text, bool olderLayout) {
    const std::string& table = EquipTableLayout::TableName;
    if (!Store(db, table, {"IID", "WID", "QT", "LV", "PHREO"},
               {"string", "int", "int", "int", olderLayout ? "int" : "string"}, fuzz::BarRows(text, 5)))
        return;
    const std::size_t count = Stored(db, table).size();

    engine::log::Capture log;
    Singleton<EquipSystem>::Dock();
    const Items first = EquipItems();
    const std::size_t unreadable = static_cast<std::size_t>(log.Count("is not an item; kept as it is"));
    // Rows of one item id and one equipment (its id in other texts, "0011" beside "11")
    // are one item: each row merged into another is named.
    const std::size_t merged = static_cast<std::size_t>(log.Count("hold one item"));
    fuzz::Check(first.size() + unreadable + merged == count,
                "Equip: " + std::to_string(count) + " rows gave " + std::to_string(first.size()) + " items, " +
                    std::to_string(unreadable) + " rows named as unreadable and " + std::to_string(merged) +
                    " as merged");
    // Each item has exactly one row, under its own id, holding it.
    for (const auto& [id, item] : first) {
        const DbRows row = db.SelectData(table, {"WID", "QT", "LV"}, {"IID", std::to_string(id)});
        fuzz::Check(row.size() == 1 && row[0][0].ToInt32() == std::get<0>(item) &&
                        row[0][1].ToInt32() == std::get<1>(item) && row[0][2].ToInt32() == std::get<2>(item),
                    "Equip: item " + std::to_string(id) + " was not read as stored");
    }

    Singleton<EquipSystem>::Dock().Save();
    fuzz::RestartServices();
    engine::log::Capture again;
    Singleton<EquipSystem>::Dock();
    fuzz::Check(EquipItems() == first, "Equip: saved and read again by the next start differs");
    // The rows that did not read are kept, still unread.
    fuzz::Check(static_cast<std::size_t>(again.Count("is not an item; kept as it is")) == unreadable,
                "Equip: the rows that did not read were not kept as they were");
    fuzz::Check(again.Count("hold one item") == 0 && again.Count("an id another row holds") == 0,
                "Equip: the next start found an item id in several rows");
    fuzz::Check(Stored(db, table).size() == first.size() + unreadable,
                "Equip: the next start found a different number of rows");
}

// ---------------------------------------------------------------- Farming

using Barn = std::map<std::pair<std::int32_t, std::int32_t>, std::int32_t>;

struct Farm {
    Barn barn;
    std::int64_t point = 0;
    std::int32_t coins = 0, cards = 0;
    bool operator==(const Farm&) const = default;
};

Farm FarmState() {
    const Farming& farm = Singleton<Farming>::Dock();
    Farm out{{}, farm.FarmHarvestTimePoint, farm.CertainCoinGetCount, farm.CertainCardGetCount};
    for (const Farming::HarvestItem& item : farm.HarvestBarn) out.barn[{item.Type, item.Id}] = item.Value;
    return out;
}

void FarmingRows(DataBase& db, std::string_view text) {
    const std::size_t line = std::min(text.find('\n'), text.size());
    const std::string time(text.substr(0, line));
    text = line < text.size() ? text.substr(line + 1) : std::string_view();
    const std::string& table = Farming::TableName;
    if (!Store(db, table, {"Type", "Id", "Value"}, {"int", "int", "int"}, fuzz::BarRows(text, 3))) return;
    SaveObject& save = Model::SaveObject();
    save.FarmHarvestTime = time;
    save.FarmCertainCount = 7;
    save.FarmCertainCardCount = 2;
    save.Save();
    fuzz::RestartServices();
    const DbRows rows = Stored(db, table);

    engine::log::Capture log;
    Singleton<Farming>::Dock();
    const Farm first = FarmState();
    Barn expected;
    std::size_t unreadable = 0;
    for (const auto& row : rows) {
        if (Whole(row, 3)) expected[{Int(row[1]), Int(row[2])}] = Int(row[3]);
        else ++unreadable;
    }
    Errors(log, "is not a barn item; skipped", unreadable, "Farming");
    fuzz::Check(first.barn == expected, "Farming: the barn was not read as stored");
    const std::string& stored = Model::SaveObject().FarmHarvestTime;
    fuzz::Check(stored == std::to_string(first.point) || stored == time,
                "Farming: the harvest time \"" + time + "\" became the point " + std::to_string(first.point) +
                    " but the save holds \"" + stored + "\"");
    fuzz::Check(first.point <= engine::WallClock::Get().UtcMilliseconds() / 1000,
                "Farming: the harvest time point lies in the future");
    // What the lobby's farm asks next.
    const std::int32_t passed = Singleton<Farming>::Dock().TimeFromLastHarvest();
    fuzz::Check(passed >= 0 && passed <= Farming::MaxFarmingTime, "Farming: the time since the harvest is " +
                                                                      std::to_string(passed) + " s");

    Singleton<Farming>::Dock().Save();
    fuzz::RestartServices();
    Singleton<Farming>::Dock();
    fuzz::Check(FarmState() == first, "Farming: saved and read again by the next start differs");
}

// ---------------------------------------------------------------- Gift

using Gifts = std::map<std::int32_t, std::pair<std::int64_t, std::int32_t>>;

Gifts GiftState() {
    Gifts out;
    for (const auto& [idx, gift] : Singleton<Gift>::Dock().GetLevelUpList()) out[idx] = {gift.NextTime, gift.Count};
    return out;
}

void GiftRows(DataBase& db, std::string_view text) {
    const std::string& table = Gift::TableName;
    if (!Store(db, table, {"Idx", "NextTime", "Count"}, {"int", "string", "int"}, fuzz::BarRows(text, 3))) return;
    const DbRows rows = Stored(db, table);

    engine::log::Capture log;
    Singleton<Gift>::Dock().Active();
    const Gifts first = GiftState();
    Gifts expected;
    std::size_t unindexed = 0;
    for (const auto& row : rows) {
        if (auto idx = row[1].ToInt32())
            expected[*idx] = {row[2].ToInt64().value_or(0), row[3].ToInt32().value_or(0)};
        else
            ++unindexed;
    }
    Errors(log, "has no index; skipped", unindexed, "Gift");
    fuzz::Check(first == expected, "Gift: the gifts were not read as stored");
    // What the lobby's offers ask next (read on a copy: the stored gifts stay as read).
    for (const auto& [idx, gift] : Singleton<Gift>::Dock().GetLevelUpList()) {
        GiftStruct daily = gift;
        daily.ReadDaily(600);
        (void)daily.IsAvailable();
    }

    Singleton<Gift>::Dock().Save();
    fuzz::RestartServices();
    Singleton<Gift>::Dock().Active();
    fuzz::Check(GiftState() == first, "Gift: saved and read again by the next start differs");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Init();
    if (size == 0) return 0;
    DataBase& db = fuzz::ContentStore("progress rows");
    const std::string_view text = fuzz::Text(data + 1, size - 1);
    switch (data[0] % 5) {
        case 0: LevelUpRows(db, text); break;
        case 1: EquipRows(db, text, false); break;
        case 2: EquipRows(db, text, true); break;
        case 3: FarmingRows(db, text); break;
        default: GiftRows(db, text); break;
    }
    return 0;
}
