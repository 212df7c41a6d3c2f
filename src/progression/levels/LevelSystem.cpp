/*
 * Keeps the progression entries of all units in one map keyed by unit id and type, and turns them
 * into bonuses. Each start reads the map from the table and then matches it to the level-up rows,
 * adding missing entries and dropping those without a row. Getters hand out the live entries, and
 * plain changes stay in memory until something saves; PayAndRaise and UpLevelHeroLevel save by
 * themselves. For bonuses, the Current methods edit record copies and EffectUnit changes the unit
 * itself, both using the evolution rows up to the unit's own evolution level.
 */
#include "progression/levels/LevelSystem.h"

#include <algorithm>
#include <set>

#include "contracts/AttributeChangeVO.h"
#include "contracts/ICombatUnit.h"
#include "core/define/Define.h"
#include "core/hub/FlowProcess.h"
#include "core/hub/GameState.h"
#include "data/store/RecordCentre.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/levels/FunctionGroups.h"

namespace KV {
namespace {

// The column names, the cells of a row and the order in which ReadTable takes them must agree,
// because ReadTable goes by position. The key is given as column name and value in turn.
ProgressTable<LevelSystem::Key, LevelStruct>::Layout Layout() {
    return {LevelSystem::TableName,
            {"UnitId", "Type", "Level", "Card", "Lock"},
            {"int", "int", "int", "int", "int"},
            [](const LevelStruct& e) {
                return DataBase::Row{e.UnitId, e.Type, e.Level, e.Card, e.Lock};
            },
            [](const LevelSystem::Key& k) {
                return DataBase::Row{"UnitId", k.first, "Type", k.second};
            },
            [](const LevelStruct& a, const LevelStruct& b) { return a.IsValueEqual(b); }};
}

UnitVO UnitRecord(std::int32_t id) { return Singleton<UnitVODictionary>::Dock().GetUnitVOByID(id); }

} // namespace

LevelSystem::LevelSystem() : table(Layout()) {
    OnPause = [this] { SaveInLobby(); };
}

void LevelSystem::Active() {
    // A second start (the level-up table read again) keeps what changed since.
    if (IsActive()) Save();
    ASingleton::Active();
    BuildingFromDatabase();
}

void LevelSystem::OnDispose() {
    SaveInLobby();
    curWorldUnlockUnits.clear();
    ASingleton::OnDispose();
}

// Pausing or disposing outside the lobby flow writes nothing; changes made there wait in memory
// for another save.
void LevelSystem::SaveInLobby() {
    if (FlowProcess::IsIn(GameState::LobbyFlow)) Save();
}

// ---------------------------------------------------------------- building

bool LevelSystem::ReadTable() {
    DataBase& db = Singleton<DataBase>::Dock();
    if (!db.IsExitTable(TableName)) return false;
    for (const auto& row : db.SelectFullTableData(TableName)) {
        std::int32_t v[5] = {};
        // Cell 0 is the number the log names the row by, so the five columns sit in cells 1 to 5
        // and a shorter row is refused. The first cell that is not an integer ends the loop and
        // the whole row is skipped.
        bool ok = row.size() > 5;
        for (std::size_t i = 0; ok && i < 5; ++i) {
            auto cell = row[i + 1].ToInt32();
            ok = cell.has_value();
            v[i] = cell.value_or(0);
        }
        if (!ok) {
            engine::log::Error("LevelSystem: table \"LevelUp\" row {} is not a level entry; skipped",
                               row.empty() ? 0 : row[0].integer);
            continue;
        }
        const Key key{v[0], v[1]};
        if (levelInfos.count(key)) continue;  // the first row of a pair stays
        levelInfos.emplace(key, LevelStruct(v[0], v[1], v[2], v[3], v[4]));
        // Tells the table what the file holds for this key before the repair below can change the
        // entry.
        table.Stored(key, levelInfos.at(key));
    }
    return true;
}

// Units for which isDeliverUnitVO is true get entries only while StageSkillTurn is on; with it
// off, their stored entries are dropped at the next build.
bool LevelSystem::HasEntries(const UnitVO& unit) { return Define::Setting::StageSkillTurn || !unit.isDeliverUnitVO(); }

// A hero's evolution starts at 0, and every other pair of unit and type starts at 1.
std::int32_t LevelSystem::StartLevel(std::int32_t unitId, std::int32_t type) {
    return type == LevelStruct::EvolutionLevel && UnitRecord(unitId).isHeroCreatureUnitVO() ? 0 : 1;
}

LevelStruct LevelSystem::NewEntry(std::int32_t unitId, std::int32_t type, std::int32_t unlockType) {
    const std::int32_t start = StartLevel(unitId, type);
    // Only a hero's evolution entry starts at 0, so only it can begin locked. A hero with unlock
    // type 1 gets level 0 and Lock 1; with type 0 it gets level 0 and Lock 0.
    const bool paidUnlock = start == 0 && unlockType >= 1 && unlockType <= 3;
    return LevelStruct(unitId, type, start, 0, paidUnlock ? 1 : 0);
}

// The unit table and the level-up table must be loaded before this runs: the first decides who is
// a hero and which level a new entry starts at, and an entry without a row in the second is
// removed. Clearing the map also ends every entry pointer handed out earlier.
void LevelSystem::BuildingFromDatabase() {
    levelInfos.clear();
    table.Reset();
    bool existed = false;
    try {
        existed = ReadTable();
        table.Read();
    } catch (const std::exception& e) {
        // Rows read before the failure are dropped too, so the run goes on with start entries
        // alone and not with a mix of both.
        levelInfos.clear();
        table.Reset();
        engine::log::Error("LevelSystem: cannot read table \"LevelUp\": {}; the levels are not written in this run",
                           e.what());
    }
    bool changed = !existed;
    if (RepairFreeHeroUnlocks()) changed = true;
    std::set<Key> valid;
    for (const LevelUpVO* row : Singleton<LevelUpVODictionary>::Dock().GetAllLevelUpInfo()) {
        if (!HasEntries(UnitRecord(row->Value))) continue;
        const Key key{row->Value, row->Type};
        valid.insert(key);
        if (levelInfos.count(key)) continue;
        levelInfos.emplace(key, NewEntry(row->Value, row->Type, row->UnLockType));
        changed = true;
    }
    // Erasing returns the next position, so the iterator is advanced by hand only for an entry
    // that stays.
    for (auto it = levelInfos.begin(); it != levelInfos.end();) {
        if (valid.count(it->first)) {
            ++it;
        } else {
            it = levelInfos.erase(it);
            changed = true;
        }
    }
    if (changed) Save();
}

bool LevelSystem::RepairFreeHeroUnlocks() {
    // Entries made before the unit table had loaded took a hero for a plain unit:
    // evolution level 1, unlocked, nothing paid, although its unlock asks for cards.
    constexpr std::int32_t UnlockByCards = 1;
    bool repaired = false;
    const LevelUpVODictionary& rows = Singleton<LevelUpVODictionary>::Dock();
    for (auto& [key, entry] : levelInfos) {
        if (key.second != LevelStruct::EvolutionLevel || entry.Level != 1 || entry.Lock != 0 || entry.Card != 0)
            continue;
        const LevelUpVO* row = rows.GetLevelUpByUidTid(key.first, key.second);
        if (!row || row->UnLockType != UnlockByCards || !UnitRecord(key.first).isHeroCreatureUnitVO()) continue;
        engine::log::Warning("LevelSystem: hero {} was stored unlocked at evolution level 1 without paying its {} "
                             "cards; it is locked again at level 0",
                             key.first, row->UnLockValue);
        entry = NewEntry(key.first, key.second, row->UnLockType);
        repaired = true;
    }
    return repaired;
}

// ---------------------------------------------------------------- entries

LevelStruct* LevelSystem::GetLevelUpByID(std::int32_t id, std::int32_t type) {
    // The pointer leads into the map: changes through it count at once but are not saved, and it
    // must not be kept across another Active, which rebuilds the map.
    auto it = levelInfos.find({id, type});
    return it == levelInfos.end() ? nullptr : &it->second;
}

// A result of 0 can mean that there is no entry or that a hero's evolution is still at its start
// level.
std::int32_t LevelSystem::GetLevel(std::int32_t uid, std::int32_t type) const {
    auto it = levelInfos.find({uid, type});
    return it == levelInfos.end() ? 0 : it->second.Level;
}

std::vector<LevelStruct*> LevelSystem::GetLevelUpList(std::int32_t type) {
    std::vector<LevelStruct*> list;
    for (auto& [key, entry] : levelInfos)
        if (key.second == type) list.push_back(&entry);
    return list;
}

// Like the two methods after it, this changes memory only, so the caller has to save, and it
// returns 0 for a missing entry. ChangeUnitLevel adds while SetUnitLevel replaces: at level 3, a
// value of 2 gives 5 with the first and 2 with the second.
std::int32_t LevelSystem::ChangeCard(std::int32_t uid, std::int32_t num, std::int32_t type) {
    LevelStruct* entry = GetLevelUpByID(uid, type);
    if (!entry) return 0;
    entry->Card += num;
    return entry->Card;
}

std::int32_t LevelSystem::ChangeUnitLevel(std::int32_t uid, std::int32_t lv, std::int32_t type) {
    LevelStruct* entry = GetLevelUpByID(uid, type);
    if (!entry) return 0;
    entry->Level += lv;
    return entry->Level;
}

std::int32_t LevelSystem::SetUnitLevel(std::int32_t uid, std::int32_t lv, std::int32_t type) {
    LevelStruct* entry = GetLevelUpByID(uid, type);
    if (!entry) return 0;
    entry->Level = lv;
    return lv;
}

bool LevelSystem::PayAndRaise(std::int32_t uid, std::int32_t type, std::int32_t coin, std::int32_t cards) {
    LevelStruct* entry = GetLevelUpByID(uid, type);
    // Cards and coins are both checked before anything is touched.
    if (!entry || entry->Card < cards || !RecordCentre::IsOverOrEqualValue(RecordType::Coin, coin, 0)) return false;
    DataBase::SavePoint point("level-up");
    if (!RecordCentre::ConsumeRecord(RecordType::Coin, coin, 0, 0.5f)) {
        engine::log::Warning("LevelSystem: the {} coins of unit {}'s level-up were refused; nothing changed", coin, uid);
        return false;
    }
    // Cards and level move only after the coins were accepted, so a refusal leaves the entry as it
    // was. With 12 cards and a price of 10, the entry keeps 2 and rises one level.
    entry->Card -= cards;
    entry->Level += 1;
    RecordCentre::Save();
    Save();
    return true;
}

// Heroes share one unit level, and the entry of the default hero stands for it.
std::int32_t LevelSystem::GetCurHeroLevel() const {
    return GetLevel(Define::Setting::DefaultLevelUpHero, LevelStruct::UnitLevel);
}

std::int32_t LevelSystem::GetMaxHeroLevel() const {
    const std::int32_t group = UnitRecord(Define::Setting::DefaultLevelUpHero).LevelGroup;
    // Looks through all rows of the group, so their order does not matter; a group without rows
    // gives 0.
    std::int32_t best = 0;
    if (auto rows = Singleton<LevelVODictionary>::Dock().GetLevels(group))
        for (const LevelVO* row : *rows) best = std::max(best, row->Level);
    return best;
}

// The argument is the number of levels to add, not the level to reach. With the default hero at 4,
// a call with 1 sets the unit level of all heroes that have an entry to 5, whatever they had
// before.
void LevelSystem::UpLevelHeroLevel(std::int32_t level) {
    const std::int32_t hero = Define::Setting::DefaultLevelUpHero;
    ChangeUnitLevel(hero, level, LevelStruct::UnitLevel);
    const std::int32_t now = GetLevel(hero, LevelStruct::UnitLevel);
    for (auto& [key, entry] : levelInfos) {
        if (key.second != LevelStruct::UnitLevel || key.first == hero) continue;
        if (UnitRecord(key.first).isHeroCreatureUnitVO()) entry.Level = now;
    }
    Save();
}

// The answer is left in curWorldUnlockUnits, replacing that of the world asked for before.
void LevelSystem::GetCurWorldUnlockUnits(std::int32_t worldID) {
    curWorldUnlockUnits = Singleton<LevelUpVODictionary>::Dock().GetUnlockInWorldUnit(worldID);
}

// Collects the components that belong to other evolution levels, lower or higher, and not to the
// current one. If the current row lists 10 and 11 and the others list 11, 12 and 13, the result is
// 12 and 13. A component listed by several other rows appears several times.
std::vector<std::int32_t> LevelSystem::GetRejectionComponent(std::int32_t unitID) const {
    const std::int32_t current = GetLevel(unitID, LevelStruct::EvolutionLevel);
    auto rows = Singleton<LevelVODictionary>::Dock().GetLevels(UnitRecord(unitID).EvolutionLevelGroup);
    if (!rows) return {};
    std::vector<std::int32_t> mine, others;
    for (const LevelVO* row : *rows) {
        std::vector<std::int32_t>& into = row->Level == current ? mine : others;
        for (const BuffGroup& group : row->Function)
            if (group.Type == FunctionGroups::Components) into.insert(into.end(), group.Values.begin(), group.Values.end());
    }
    std::erase_if(others, [&mine](std::int32_t id) { return std::find(mine.begin(), mine.end(), id) != mine.end(); });
    return others;
}

// True for an entry whose Lock is 0, the unlocked state; false for a locked entry and for a pair
// without an entry.
bool LevelSystem::IsUnitLevelUpLocked(std::int32_t uid, std::int32_t type) const {
    auto it = levelInfos.find({uid, type});
    return it != levelInfos.end() && it->second.Lock == 0;
}

// Takes no price and does not save, unlike LevelStruct::Unlock.
void LevelSystem::UnlockUnitLevelUp(std::int32_t uid, std::int32_t type) {
    if (LevelStruct* entry = GetLevelUpByID(uid, type)) entry->Lock = 0;
}

void LevelSystem::Save() { table.Save(levelInfos); }

void LevelSystem::SaveEntry(std::int32_t uid, std::int32_t type) {
    if (const LevelStruct* entry = GetLevelUpByID(uid, type)) table.SaveOne({uid, type}, *entry);
}

// ---------------------------------------------------------------- bonuses

template <typename VO>
void LevelSystem::EditByEvolution(std::int32_t group, std::int32_t unitID, VO& vo) const {
    // Bonuses add up over the levels: evolution 2 applies the rows of levels 0, 1 and 2, in the
    // order the group lists them. A unit without an entry counts as level 0 and still gets the
    // rows of that level.
    const std::int32_t evolution = GetLevel(unitID, LevelStruct::EvolutionLevel);
    auto rows = Singleton<LevelVODictionary>::Dock().GetLevels(group);
    if (!rows) return;
    for (const LevelVO* row : *rows)
        if (row->Level <= evolution) FunctionGroups::Edit(row->Function, vo);
}

void LevelSystem::CurrentVO(std::int32_t unitID, UnitVO& unitVO) const {
    // The group comes from the record being edited; the methods below have only the unit's id and
    // look the group up in the unit table.
    EditByEvolution(unitVO.EvolutionLevelGroup, unitID, unitVO);
}
void LevelSystem::CurrentBulletVO(std::int32_t unitID, BulletVO& vo) const {
    EditByEvolution(UnitRecord(unitID).EvolutionLevelGroup, unitID, vo);
}
void LevelSystem::CurrentSkillVO(std::int32_t unitID, SkillVO& vo) const {
    EditByEvolution(UnitRecord(unitID).EvolutionLevelGroup, unitID, vo);
}
void LevelSystem::CurrentBuffVO(std::int32_t unitID, BuffVO& vo) const {
    EditByEvolution(UnitRecord(unitID).EvolutionLevelGroup, unitID, vo);
}
void LevelSystem::CurrentBuffTriggerVO(std::int32_t unitID, BuffTriggerVO& vo) const {
    EditByEvolution(UnitRecord(unitID).EvolutionLevelGroup, unitID, vo);
}
void LevelSystem::CurrentUnitSkillVO(std::int32_t unitID, UnitSkillVO& vo) const {
    EditByEvolution(UnitRecord(unitID).EvolutionLevelGroup, unitID, vo);
}

void LevelSystem::EffectUnit(ICombatUnit& aUnit) const {
    const UnitVO& vo = aUnit.VO();
    const std::int32_t uid = vo.ID;
    const std::int32_t level = GetLevel(uid, LevelStruct::UnitLevel);
    const LevelVODictionary& levels = Singleton<LevelVODictionary>::Dock();
    std::int32_t next = 0;
    // The attack and health of the unit level are set before the evolution rows are looked up, so
    // a unit without an evolution group still gets them.
    aUnit.ChangeAttr().LevelAtk(levels.GetUnitAddAttrValueWithLevel(LevelAttackAttribute, level, uid, next));
    aUnit.ChangeAttr().LevelHp(levels.GetUnitAddAttrValueWithLevel(LevelHpAttribute, level, uid, next));
    const std::int32_t evolution = GetLevel(uid, LevelStruct::EvolutionLevel);
    auto rows = levels.GetLevels(vo.EvolutionLevelGroup);
    if (!rows) return;
    for (const LevelVO* row : *rows)
        if (row->Level <= evolution) FunctionGroups::Grant(row->Function, aUnit);
}

} // namespace KV
