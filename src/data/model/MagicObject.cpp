/*
 * Tracks which magics the player holds, one level per magic, and applies their effects to units,
 * the camp, assistants and the battle manager's preset data. The map points at records of the
 * magic table, and the saved text of id:level pairs is read in the constructor and rewritten after
 * a change by id and level. Such a change follows a fixed course: detach all held magics, swap the
 * record, attach all again, save. The remaining methods look up held magics by type and act on one
 * unit or return a value. Without a battle manager, the battle side of this work is skipped.
 */
#include "data/model/MagicObject.h"

#include <charconv>
#include <string_view>

#include "contracts/IBattleManager.h"
#include "contracts/IBattleModel.h"
#include "core/hub/SingletonHub.h"
#include "data/model/Bag.h"
#include "data/model/Model.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/combat/BulletVODictionary.h"
#include "data/tables/drop/DropVODictionary.h"
#include "data/tables/item/MagicVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"

namespace KV {
namespace {

// Null when there is no battle or the battle has no manager, so callers test the result before
// use.
IBattleManager* Manager() {
    IBattleModel* battle = Model::Battle();
    return battle ? battle->Manager() : nullptr;
}

std::int32_t BattleTag() {
    IBattleModel* battle = Model::Battle();
    return static_cast<std::int32_t>(battle ? battle->BattleType() : BattleType::NormalBattle);
}

const MagicVODictionary& Table() { return Singleton<MagicVODictionary>::Dock(); }

bool ParseInt(std::string_view text, std::int32_t& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // The whole text must be a number: "3" passes, while "3x", "+3" and an empty text fail.
    return ec == std::errc() && ptr == end && !text.empty();
}

// The record of a drop reward type, and whether it is tagged with the battle type.
bool RewardRecord(std::int32_t rewardType, RecordType& record, bool& tagged) {
    // The battle rewards return from the switch with this still true; the others break out of it
    // and are set to false below. Type 3 gives BattleCoin with the battle tag, type 9 Diamond
    // without it.
    tagged = true;
    switch (rewardType) {
    case 2: record = RecordType::BattleStar; return true;
    case 3: record = RecordType::BattleCoin; return true;
    case 5: record = RecordType::BattleKey; return true;
    case 7: record = RecordType::BattleCampBullet; return true;
    case 16: record = RecordType::BattleMilitaryPermission; return true;
    case 8: record = RecordType::Physical; break;
    case 9: record = RecordType::Diamond; break;
    case 11: record = RecordType::Silver; break;
    default: return false;
    }
    tagged = false;
    return true;
}

} // namespace

MagicObject::MagicObject() {
    // For "12:1,7:3" the first comma is at 4, giving "12:1"; the next search finds none, so the
    // pair runs to the end as "7:3". If an id occurs twice with valid levels, the later pair wins.
    const std::string& text = Model::SaveObject().GetMagicsInBattle;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        std::string_view pair(text.data() + start, comma - start);
        start = comma + 1;
        std::size_t colon = pair.find(':');
        std::int32_t id = 0, level = 0;
        if (colon == std::string_view::npos || !ParseInt(pair.substr(0, colon), id) ||
            !ParseInt(pair.substr(colon + 1), level)) {
            engine::log::Error("MagicObject: the saved magic \"{}\" is not an id:level pair; skipped", pair);
            continue;
        }
        if (const MagicVO* vo = Table().GetMagicVOByMagicId(id, level)) {
            // This overload stores the record and nothing more: loading attaches no magic to units
            // and grants no reward.
            AddMagic(*vo);
        } else {
            engine::log::Error("MagicObject: the saved magic {} level {} has no record; it is kept as saved", id, level);
            // The original pair is kept so that MagicsText can write it back; otherwise the next
            // save would lose it.
            unresolved.emplace_back(id, std::string(pair));
        }
    }
}

void MagicObject::AddMagic(const MagicVO& vo) {
    const MagicVO* const* held = magicMap.get(vo.MagicID);
    // Records are compared by address, which works because the map holds pointers to the records
    // themselves.
    if (held && *held == &vo) return;
    Store(vo);
}

void MagicObject::AddMagic(std::int32_t magicID, std::int32_t level) {
    const MagicVO* held = GetMagicVoByMagicId(magicID);
    // The level is a step, not a target: held at 2 and raised by 1 gives 3, and a magic not yet
    // held starts from 0. Without a record for the sum, nothing changes.
    const MagicVO* target = Table().GetMagicVOByMagicId(magicID, (held ? held->Level : 0) + level);
    if (!target) {
        engine::log::Warning("Add To Magic {} --- MaxLevel", magicID);
        return;
    }
    // Every held magic leaves the units before the change, so that none is attached
    // twice when they are attached again.
    DetachBattleMagics();
    if (held) UnsetSetPreSetUnitProperty(*held);
    Store(*target);
    SetPreSetUnitProperty(*target);
    SetBattleAssistantProperty(*target);
    AttackBattleMagics();
    SaveBattleMagic();
}

bool MagicObject::AddNewMagic(std::int32_t magicID, std::int32_t level) {
    const MagicVO* held = GetMagicVoByMagicId(magicID);
    // Here the level is the target itself, so a held magic can also go down. The level already
    // held is refused, which also keeps its rewards from being granted again.
    if (held && held->Level == level) return false;
    const MagicVO* target = Table().GetMagicVOByMagicId(magicID, level);
    if (!target) {
        engine::log::Error("MagicObject: magic {} has no level {}; nothing changes", magicID, level);
        return false;
    }
    // The old record's preset values are taken back while it is still known; the new record may
    // carry other values.
    if (held) UnsetSetPreSetUnitProperty(*held);
    DetachBattleMagics();
    Store(*target);
    SetPreSetUnitProperty(*target);
    SetBattleAssistantProperty(*target);
    // Rewards are granted on this path alone; AddMagic and RemoveMagic give none.
    GrantRewards(*target);
    AttackBattleMagics();
    SaveBattleMagic();
    return true;
}

void MagicObject::RemoveMagic(std::int32_t magicID, std::int32_t level) {
    const MagicVO* held = GetMagicVoByMagicId(magicID);
    if (!held) return;
    DetachBattleMagics();
    UnsetSetPreSetUnitProperty(*held);
    // Held at 3 and lowered by 1 gives the record of level 2. If the resulting level has no
    // record, the magic is dropped entirely.
    const MagicVO* lower = Table().GetMagicVOByMagicId(magicID, held->Level - level);
    // held points at the table's record, not at the map's entry, so it can still be used after the
    // erase below.
    const MagicVO* changed = held;
    if (lower) {
        Store(*lower);
        SetPreSetUnitProperty(*lower);
        changed = lower;
    } else {
        magicMap.erase(magicID);
        engine::log::Warning("Remove To Magic {} --- MinLevel", magicID);
    }
    SetBattleAssistantProperty(*changed);
    AttackBattleMagics();
    SaveBattleMagic();
}

const MagicVO* MagicObject::GetMagicVoByMagicId(std::int32_t magicID) const {
    const MagicVO* const* held = magicMap.get(magicID);
    return held ? *held : nullptr;
}

std::optional<std::vector<const MagicVO*>> MagicObject::GetMagicVosByKind(std::int32_t kind) const {
    std::vector<const MagicVO*> found;
    for (const auto& [id, magic] : magicMap)
        if (magic->Kind == kind) found.push_back(magic);
    // No match is reported as nullopt, so a returned list has at least one magic.
    if (found.empty()) return std::nullopt;
    return found;
}

// Pushes the preset values of all held magics for one unit id. Tags are bit masks and one shared
// bit is enough: 6 and 4 match, 6 and 1 do not.
void MagicObject::SetPreSetPropertyToUnit(std::int32_t unitId) {
    IBattleManager* manager = Manager();
    if (!manager) return;
    UnitVO unit = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    for (const MagicVO* magic : OfType(MagicType::AddPreSetUnitProperty))
        for (const FunctionObj& entry : magic->Value)
            if ((entry.MagicTag & unit.MagicTag) != 0)
                manager->PushComponentPreSetProperty(entry.SummonAttributeID, entry.Value, unitId);
}

// Must keep the same conditions as SetPreSetPropertyToUnit, or values would be left behind or
// removed without having been pushed.
void MagicObject::UnSetPreSetPropertyToUnit(std::int32_t unitId) {
    IBattleManager* manager = Manager();
    if (!manager) return;
    UnitVO unit = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(unitId);
    for (const MagicVO* magic : OfType(MagicType::AddPreSetUnitProperty))
        for (const FunctionObj& entry : magic->Value)
            if ((entry.MagicTag & unit.MagicTag) != 0)
                manager->RemoveComponentPreSetProperty(entry.SummonAttributeID, entry.Value, unitId);
}

void MagicObject::AttachMagicToUnit(IUnit& unit) {
    // Nothing is detached first, so a second call for the same unit attaches the magics again.
    for (const auto& [id, magic] : magicMap) unit.AttachMagic(*magic);
}

std::int32_t MagicObject::GetMagicCraftManRecover() const {
    std::int32_t sum = 0;
    for (const MagicVO* magic : OfType(MagicType::CraftManRecover))
        if (const FunctionObj* first = Entry(*magic, 0)) sum += first->Num;
    return sum;
}

void MagicObject::WadeInWater(IUnit& unit, bool isIn) {
    for (const MagicVO* magic : OfType(MagicType::Wade)) {
        const FunctionObj* first = Entry(*magic, 0);
        if (!first) continue;
        // Entering adds the buff named by the first entry and leaving removes that same buff, so
        // calls should come in pairs.
        if (isIn) unit.AddBuff(first->BuffID, nullptr);
        else unit.RemoveBuff(first->BuffID);
    }
}

void MagicObject::DamageCorrectBySpeed(IUnit& unit, std::int32_t flag) {
    for (const MagicVO* magic : OfType(MagicType::SpeedCompete)) {
        const FunctionObj* a = Entry(*magic, 0);
        const FunctionObj* b = Entry(*magic, 1);
        // The two entries are a pair: if either is missing, the magic is skipped for every flag.
        if (!a || !b) continue;
        if (flag == 0) {
            // The opposite buff is removed before the wanted one is added, so the pair is not
            // active together. Flag 0 selects the first entry, 1 the second, and other values
            // clear both.
            unit.RemoveBuff(b->BuffID);
            unit.AddBuff(a->BuffID, nullptr);
        } else if (flag == 1) {
            unit.RemoveBuff(a->BuffID);
            unit.AddBuff(b->BuffID, nullptr);
        } else {
            unit.RemoveBuff(a->BuffID);
            unit.RemoveBuff(b->BuffID);
        }
    }
}

std::optional<BulletVO> MagicObject::ChangeBullet(const IUnit& unit) const {
    for (const MagicVO* magic : OfType(MagicType::ChangeBullet))
        for (const FunctionObj& entry : magic->Value)
            if (entry.UnitID == unit.VO().ID)
                return Singleton<BulletVODictionary>::Dock().GetBulletInfoByID(entry.Bullet);
    return std::nullopt;
}

void MagicObject::Release() {
    // Only the records are forgotten: units keep what was attached and the saved text stays as it
    // is until the next save.
    magicMap.clear();
    unresolved.clear();
}

// GetMagicsInBattle is a text field of the save object, not a call; it is replaced as a whole.
void MagicObject::SaveBattleMagic() { Model::SaveObject().GetMagicsInBattle = MagicsText(); }

std::string MagicObject::MagicsText() const {
    std::string text;
    for (const auto& [id, magic] : magicMap) {
        text += std::to_string(id) + ":" + std::to_string(magic->Level) + ",";
    }
    for (const auto& [id, pair] : unresolved)
        if (!magicMap.contains(id)) text += pair + ",";
    // Removes the comma after the last pair; the test matters because pop_back on an empty string
    // is undefined.
    if (!text.empty()) text.pop_back();
    return text;
}

bool MagicObject::ContainMagic(std::int32_t magicID) const { return magicMap.contains(magicID); }

bool MagicObject::ContainMagicType(MagicType type) const { return GetOneMagicVOByType(type) != nullptr; }

const MagicVO* MagicObject::GetOneMagicVOByType(MagicType type) const {
    for (const auto& [id, magic] : magicMap)
        if (magic->Type == static_cast<std::int32_t>(type)) return magic;
    return nullptr;
}

const MagicVO* MagicObject::GetMagicByID(std::int32_t recordId) const {
    // recordId is the ID of the record, while the map is keyed by MagicID, so the magics have to
    // be searched one by one.
    for (const auto& [id, magic] : magicMap)
        if (magic->ID == recordId) return magic;
    return nullptr;
}

void MagicObject::AddBuff(IUnit& unit) {
    const auto side = unit.Side();
    for (const MagicVO* magic : OfType(MagicType::AddBuff))
        for (const FunctionObj& entry : magic->Value)
            if ((entry.Camp == 0 && side == Combater::Enemy) || (entry.Camp == 1 && side == Combater::Player))
                unit.AddBuff(entry.BuffID, nullptr);
}

void MagicObject::AddComponentNum(IUnit& unit) {
    for (const MagicVO* magic : OfType(MagicType::SlotNum)) unit.AttachMagic(*magic);
}

void MagicObject::RefreshBattleMagics() {
    DetachBattleMagics();
    AttackBattleMagics();
}

bool MagicObject::CanWalkInWater() const { return ContainMagicType(MagicType::Wade); }

// Attaches every held magic to the active units, the bag's units and the camp. Assistants are left
// out because SetBattleAssistantProperty deals with them. Bag units get theirs even without a
// battle manager.
void MagicObject::AttackBattleMagics() {
    IBattleManager* manager = Manager();
    Model::Bag& bag = Model::BagObj();
    for (const auto& [id, magic] : magicMap) {
        if (manager)
            for (const auto& [uid, unit] : manager->ActiveUnits())
                if (unit && unit->UType() != UnitType::Assistant) unit->AttachMagic(*magic);
        for (IUnit* unit : bag.OwnUnits()) unit->AttachMagic(*magic);
        if (manager && manager->Camp()) manager->Camp()->AttachMagic(*magic);
    }
}

// Walks the map as it is now, so it has to run before a record is replaced or erased. Its targets
// must match those of AttackBattleMagics.
void MagicObject::DetachBattleMagics() {
    IBattleManager* manager = Manager();
    Model::Bag& bag = Model::BagObj();
    for (const auto& [id, magic] : magicMap) {
        if (manager)
            for (const auto& [uid, unit] : manager->ActiveUnits())
                if (unit && unit->UType() != UnitType::Assistant) unit->DetachMagic(*magic);
        for (IUnit* unit : bag.OwnUnits()) unit->DetachMagic(*magic);
        if (manager && manager->Camp()) manager->Camp()->DetachMagic(*magic);
    }
}

void MagicObject::SetPreSetUnitProperty(const MagicVO& magic, bool needSaveEdit) {
    ChangePreSetUnitProperty(magic, needSaveEdit, true);
}

void MagicObject::UnsetSetPreSetUnitProperty(const MagicVO& magic, bool needSaveEdit) {
    ChangePreSetUnitProperty(magic, needSaveEdit, false);
}

void MagicObject::ChangePreSetUnitProperty(const MagicVO& magic, bool needSaveEdit, bool add) {
    IBattleManager* manager = Manager();
    if (!manager) return;
    // Preset unit values concern this one magic type and need a player troop; the edits further
    // down apply to a magic of any type.
    if (magic.Type == static_cast<std::int32_t>(MagicType::AddPreSetUnitProperty) && manager->PlayerTroop()) {
        const auto& units = Singleton<UnitVODictionary>::Dock();
        manager->PlayerTroop()->ForEach([&](std::int32_t unitId) {
            UnitVO unit = units.GetUnitVOByID(unitId);
            for (const FunctionObj& entry : magic.Value) {
                if ((entry.MagicTag & unit.MagicTag) == 0) continue;
                if (add)
                    manager->PushComponentPreSetProperty(entry.SummonAttributeID, entry.Value, unitId);
                else
                    manager->RemoveComponentPreSetProperty(entry.SummonAttributeID, entry.Value, unitId);
            }
        });
    }
    bool changed = false;
    for (const FunctionObj& entry : magic.Value) {
        // An EditID of 0 means the entry has no edit to push or remove.
        if (entry.EditID == 0) continue;
        if (add)
            manager->PushMagicTagVOModifies(entry.MagicTag, entry.Camp, entry.EditID);
        else
            manager->RemoveMagicTagVOModifies(entry.MagicTag, entry.Camp, entry.EditID);
        changed = true;
    }
    // Saved once after the loop, however many entries changed, and not at all when none did.
    if (changed && needSaveEdit) manager->CodeMagicTagVOModifiesAndSave();
}

void MagicObject::SetBattleAssistantProperty(const MagicVO& magic) {
    IBattleManager* manager = Manager();
    if (!manager) return;
    for (const auto& [uid, assistant] : manager->ActiveAssistants()) {
        if (!assistant) continue;
        for (const FunctionObj& entry : magic.Value) {
            if ((entry.MagicTag & assistant->VO().MagicTag) != 0) {
                // One matching assistant is enough, since this call refreshes all of them;
                // returning avoids repeating it for further matches.
                manager->InitOrRefreshAllBattleAssistants();
                return;
            }
        }
    }
}

void MagicObject::GrantRewards(const MagicVO& magic) {
    if (magic.Type != static_cast<std::int32_t>(MagicType::GetReward)) return;
    const auto& drops = Singleton<DropVODictionary>::Dock();
    for (const FunctionObj& entry : magic.Value) {
        // For this magic type, Value is a drop id. An entry without a drop detail or with an
        // unmapped reward type is passed over, and the others are still granted.
        const DropDetailVO* detail = drops.GetOneRandomDetailVOByDropID(entry.Value);
        if (!detail) continue;
        RecordType record = RecordType::None;
        bool tagged = false;
        if (!RewardRecord(detail->RewardType, record, tagged)) continue;
        RecordCentre::GetRecord(record, detail->RewardValue, tagged ? BattleTag() : 0, 0.5f);
    }
}

// Keeps the address of vo, so it must be a record that outlives the map, never a temporary. An
// existing level of the same magic is replaced.
void MagicObject::Store(const MagicVO& vo) { magicMap.insert_or_assign(vo.MagicID, &vo); }

std::vector<const MagicVO*> MagicObject::OfType(MagicType type) const {
    // The result is a separate list of pointers, so callers do not loop over magicMap itself while
    // they act on units.
    std::vector<const MagicVO*> found;
    for (const auto& [id, magic] : magicMap)
        if (magic->Type == static_cast<std::int32_t>(type)) found.push_back(magic);
    return found;
}

const FunctionObj* MagicObject::Entry(const MagicVO& magic, std::size_t index) {
    // Indexes count from 0 but the log counts from 1: asking for index 1 of a one-entry magic
    // reports entry 2 as missing.
    if (index < magic.Value.size()) return &magic.Value[index];
    engine::log::Error("MagicObject: magic {} (record {}) of type {} has no entry {}; it does nothing here",
                       magic.MagicID, magic.ID, magic.Type, index + 1);
    return nullptr;
}

void MagicObject::LevelUpIfNext(IUnit& unit) {
    // A NextLv of 0 marks a unit with no further level, which is left unchanged.
    if (unit.VO().NextLv != 0) unit.LevelUP();
}

} // namespace KV
