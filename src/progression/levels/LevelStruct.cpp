/*
 * Answers whether one progression entry can rise, is available or can be unlocked, and carries out
 * a paid unlock. The entry holds only its own numbers, so the rules are looked up on each call:
 * the unlock row by unit and type, the card prices by the unit's level group, and the highest
 * world reached from the normal save. Unlock changes the entry in place and then has LevelSystem
 * save its own map, so it must be called on the live entry; a changed copy would not be written.
 */
#include "progression/levels/LevelStruct.h"

#include "core/hub/SingletonHub.h"
#include "data/model/Model.h"
#include "data/store/DataBase.h"
#include "data/store/RecordCentre.h"
#include "data/store/SaveObject.h"
#include "data/tables/level/LevelUpVODictionary.h"
#include "data/tables/level/LevelVODictionary.h"
#include "data/tables/unit/UnitVODictionary.h"
#include "engine/core/Log.h"
#include "progression/levels/LevelSystem.h"

namespace KV {
namespace {

const LevelUpVO* RowOf(const LevelStruct& entry) {
    return Singleton<LevelUpVODictionary>::Dock().GetLevelUpByUidTid(entry.UnitId, entry.Type);
}

std::int32_t MaxMap() { return Model::NormalSave().MaxMap; }

// Covers the two unlock types paid from records. Type 1 is paid with the entry's own cards, so
// callers handle it before coming here.
RecordType PriceRecord(std::int32_t unlockType) {
    return unlockType == 2 ? RecordType::Coin : unlockType == 3 ? RecordType::Diamond : RecordType::None;
}

} // namespace

std::int32_t LevelStruct::CanUpgradeToLevel() const {
    const std::int32_t group = Singleton<UnitVODictionary>::Dock().GetUnitVOByID(UnitId).LevelGroup;
    const LevelVODictionary& levels = Singleton<LevelVODictionary>::Dock();
    std::int32_t level = Level;
    std::int64_t budget = Card;
    // Works on a copy of the card count, so nothing is spent. With level 1, 25 cards and step
    // prices 10, 12 and 20, the budget goes 25, 15, 3 and the answer is level 3.
    for (;;) {
        const std::int32_t price = levels.GetLevelVOByGroupIdAndLevel(group, level).Card;
        if (price <= 0 || budget < price) return level;
        budget -= price;
        ++level;
    }
}

bool LevelStruct::isUnlockUsed() const {
    const LevelUpVO* row = RowOf(*this);
    if (!row) return false;
    if (Type == UnitLevel) return MaxMap() >= row->UnLockValue;
    if (Type != EvolutionLevel) return false;
    // An entry of unlock type 0 is created with Lock 0, so its lock says nothing and the world
    // reached decides.
    if (row->UnLockType == 0) return MaxMap() >= row->UnLockValue;
    return Lock == 0;
}

bool LevelStruct::CanBeUnlocked() const {
    const LevelUpVO* row = RowOf(*this);
    if (!row) return false;
    if (Type == UnitLevel) return MaxMap() >= row->UnLockValue;
    if (Type != EvolutionLevel) return false;
    // The paid types 1 to 3 turn false once Lock is 0, while type 0 stays true after its world is
    // reached.
    switch (row->UnLockType) {
    case 0: return MaxMap() >= row->UnLockValue;
    case 1: return Card >= row->UnLockValue && Lock == 1;
    case 2:
    case 3: return Lock == 1 && RecordCentre::IsOverOrEqualValue(PriceRecord(row->UnLockType), row->UnLockValue, 0);
    default: return false;
    }
}

void LevelStruct::Unlock(const std::function<void(bool)>& callback) {
    if (Type != EvolutionLevel) return;
    const LevelUpVO* row = RowOf(*this);
    if (!row || row->UnLockType < 1 || row->UnLockType > 3) return;
    auto answer = [&callback](bool ok) {
        if (callback) callback(ok);
    };
    if (Lock == 0) {
        answer(true);  // nothing left to pay for
        return;
    }
    const std::int32_t price = row->UnLockValue;
    // The price and the unlock are written together.
    DataBase::SavePoint point("hero unlock");
    if (row->UnLockType == 1) {
        if (Card < price) {
            engine::log::Warning("LevelStruct: unit {} needs {} cards to unlock and has {}", UnitId, price, Card);
            answer(false);
            return;
        }
        Card -= price;
    } else {
        if (!RecordCentre::ConsumeRecord(PriceRecord(row->UnLockType), price, 0)) {
            engine::log::Warning("LevelStruct: unit {} cannot be paid for ({} of record {})", UnitId, price,
                                 static_cast<int>(PriceRecord(row->UnLockType)));
            answer(false);
            return;
        }
        // The record payment has to be saved separately; a card payment is part of the entry and
        // goes out with the level system's save below.
        RecordCentre::Save();
    }
    Lock = 0;
    Singleton<LevelSystem>::Dock().Save();
    answer(true);
}

} // namespace KV
